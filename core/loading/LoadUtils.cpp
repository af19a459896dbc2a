/*
 * Reads whole files on detached threads and passes the outcome to the main-thread queue, as a
 * stream or as a task. Both forms share ReadWholeText and carry its exception across as an
 * exception_ptr. The stream starts a read at each subscription, the task at the call itself.
 * Packaged resources skip the worker and load inside the queued callback.
 */
#include "core/loading/LoadUtils.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "core/loading/FileErrors.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"
#include "engine/tasks/MainThread.h"

namespace Zelta::Utils {

namespace {

// Expects the two-byte mark to be present and starts after it; an odd last byte is dropped. A
// surrogate pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
// An unpaired surrogate goes to Append unchanged.
std::string FromUtf16(const std::string& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) {
        // Through unsigned char, since a signed char of 0x80 or more would spread its sign over
        // the other byte.
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        engine::Utf8::Append(out, cp);
    }
    return out;
}

}  // namespace

std::string LoadUtils::ReadWholeText(const std::string& path) {
    std::error_code ec;
    // The error_code overloads do not throw filesystem_error, so a path whose status cannot be
    // read ends as FileNotFoundException, while a directory gives IOException.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (std::filesystem::exists(path, ec)) throw IOException("Could not read '" + path + "': not a file.");
        throw FileNotFoundException("Could not find file '" + path + "'.");
    }
    // Binary mode keeps newline translation away from UTF-16 bytes; CRLF therefore stays in the
    // text.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOException("Could not open '" + path + "'.");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOException("Could not read '" + path + "'.");
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return FromUtf16(bytes, false);
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return FromUtf16(bytes, true);
    return bytes;
}

Observable<std::string> LoadUtils::ReadTextFileAsync(std::string path) {
    return Observable<std::string>([path](Observer<std::string> observer) {
        // The worker touches only the file and the queue; the observer runs on the main thread.
        std::thread([path, observer] {
            std::string text;
            std::exception_ptr error;
            try {
                text = ReadWholeText(path);
            } catch (...) {
                // An exception leaving the thread function would end the process, so it travels as
                // a value.
                error = std::current_exception();
            }
            engine::MainThread::Post([observer, text = std::move(text), error] {
                if (error) {
                    observer.OnError(error);
                    return;
                }
                observer.OnNext(text);
                observer.OnCompleted();
            });
        }).detach();
    });
}

Observable<std::shared_ptr<const engine::TextAsset>> LoadUtils::LoadSingleProductAsync(std::string path) {
    using Asset = std::shared_ptr<const engine::TextAsset>;
    return Observable<Asset>([path](Observer<Asset> observer) {
        engine::MainThread::Post([path, observer] {
            observer.OnNext(engine::Resources::Load(path));
            observer.OnCompleted();
        });
    });
}

LoadTask<std::string> LoadUtils::LoadTextFileAsync(std::string path) {
    LoadTask<std::string> result;
    auto source = std::make_shared<engine::TaskCompletionSource>();
    result.task = source->GetTask();
    // The worker shares the value slot with the returned task, so the slot outlives a caller that
    // drops its LoadTask.
    auto value = result.value;
    std::thread([path, source, value] {
        std::string text;
        std::exception_ptr error;
        try {
            text = ReadWholeText(path);
        } catch (...) {
            error = std::current_exception();
        }
        engine::MainThread::Post([source, value, text = std::move(text), error] {
            if (error) {
                engine::Debug::LogError("Error reading file: " + engine::DescribeExceptionPtr(error));
                source->TrySetException(error);
                return;
            }
            *value = text;
            source->TrySetResult();
        });
    }).detach();
    return result;
}

}  // namespace Zelta::Utils
