#pragma once
// Files and packaged resources as streams and tasks. A text file is read whole on a worker thread and
// handed back to the main thread; it is UTF-8 unless it starts with a UTF-16 byte-order mark.
#include <memory>
#include <string>

#include "core/loading/LoadTask.h"
#include "core/loading/Observable.h"
#include "engine/resources/TextAsset.h"

namespace Zelta::Utils {

class LoadUtils {
public:
    // The text, then completion; a read error (FileNotFoundException, IOException) as the error.
    // All on the main thread; nothing is logged.
    static Observable<std::string> ReadTextFileAsync(std::string path);
    // The packaged resource at the path (null when there is none), then completion, from the
    // main-thread queue.
    static Observable<std::shared_ptr<const engine::TextAsset>> LoadSingleProductAsync(std::string path);
    // The text, settled on the main thread. A read error is logged as "Error reading file: " with the
    // error, and fails the task with it.
    static LoadTask<std::string> LoadTextFileAsync(std::string path);

    // The whole file as UTF-8 text; throws FileNotFoundException or IOException. Any thread.
    static std::string ReadWholeText(const std::string& path);
};

}  // namespace Zelta::Utils
