/*
 * Paints strokes into a pixel array and copies it to a texture. DrawLine and CreateSplash both end
 * in PaintOver, which writes m_CurrentTexture, marks m_PaintedPixels and sets m_Dirty; LateUpdate
 * then lets Upload push the result to the texture and its listeners. ResetColor must have run
 * first, as it creates the texture and sizes both arrays; Awake does so. A pixel's index in both
 * arrays is its column plus its row times m_Width.
 */
#include "minigames/checkpoint/passport/PaintReceiver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"

namespace {
// Nearest integer, a half to the even neighbour.
int32_t Nearest(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
}  // namespace

void PaintReceiver::Awake() {
    ResetColor();
    InitializePaintedPixels();
}

// A side of zero or less becomes one pixel, so a texture exists in that case too. m_Dirty is set
// so that listeners get the fresh surface at the next LateUpdate.
void PaintReceiver::ResetColor() {
    const int32_t w = m_Width > 0 ? m_Width : 1;
    const int32_t h = m_Height > 0 ? m_Height : 1;
    m_NewTexture = std::make_shared<engine::Texture2D>(w, h);
    m_NewTexture->name = "PaintTexture";
    m_NewTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    m_NewTexture->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(w * h), engine::Color32(m_InitialColor)));
    m_CurrentTexture = m_NewTexture->GetPixels32();
    m_PaintedPixels.assign(static_cast<size_t>(w * h), false);
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        // The texture is set on this material, so a renderer without one is given one first.
        if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Texture"));
        renderer->sharedMaterial()->SetMainTexture(m_NewTexture);
    }
    isPainted = false;
    m_Dirty = true;
}

void PaintReceiver::InitializePaintedPixels() {
    m_PaintedPixels.assign(static_cast<size_t>(std::max(m_Width, 0) * std::max(m_Height, 0)), false);
}

// Stamps a square around the point; strength has no effect on it. On the default 28 pixels, u =
// 0.5 gives x = 14, and a distance of 2 covers columns 12 to 16; at u = 1 the columns 26 to 30 are
// cut to 26 and 27.
void PaintReceiver::PaintOver(float distance, float /*strength*/, engine::Vector2 uvPosition) {
    const float x = uvPosition.x * static_cast<float>(m_Width);
    const float y = uvPosition.y * static_cast<float>(m_Height);
    const engine::Color32 paint(resultColor);
    const size_t pixels = m_CurrentTexture.size();
    for (int32_t row = Nearest(y - distance); row <= Nearest(y + distance); ++row) {
        if (row < 0 || row >= m_Height) continue;
        for (int32_t col = Nearest(x - distance); col <= Nearest(x + distance); ++col) {
            if (col < 0 || col >= m_Width) continue;
            const size_t i = static_cast<size_t>(col + row * m_Width);
            // The sizes are public fields and may have changed since ResetColor, so the index is
            // checked against both arrays as well.
            if (i >= pixels || i >= m_PaintedPixels.size()) continue;
            m_CurrentTexture[i] = paint;
            m_PaintedPixels[i] = true;
        }
    }
    m_Dirty = true;
}

void PaintReceiver::CreateSplash(engine::Vector2 uvPosition, float distance, float strength) {
    PaintOver(distance, strength, uvPosition);
}

int32_t PaintReceiver::DrawLine(engine::Vector2 start, engine::Vector2 end, float distance, float strength, float spacing) {
    const float du = std::fabs(end.x - start.x) * static_cast<float>(m_Width);
    const float dv = std::fabs(end.y - start.y) * static_cast<float>(m_Height);
    const float length = std::sqrt(du * du + dv * dv);
    // Stamps sit at most distance times spacing pixels apart while the count is below its cap.
    // From u = 0.25 to 0.75 at one height is 14 pixels; with distance 2 and spacing 1 that makes 7
    // steps, count 8 and 9 stamps, both ends included.
    const float steps = length / distance / spacing;
    int32_t stamps = 1;
    if (distance * spacing > 0.0f && std::isfinite(steps)) {
        // Without a positive step the line would never end: it gets one stamp at its end instead.
        const double n = std::floor(static_cast<double>(steps)) + 1.0;
        const int32_t count = n >= kMaxStampsPerLine ? kMaxStampsPerLine : static_cast<int32_t>(n);
        for (int32_t i = 0; i <= count; ++i)
            PaintOver(distance, strength, start + (end - start) * Clamp01(static_cast<float>(i) / static_cast<float>(count)));
        stamps = count + 1;
    } else {
        PaintOver(distance, strength, end);
    }
    if (!isPainted) {
        if (auto* ui = EPassportLevel::PassportUIManager::instance()) ui->SetArrestPanel(true);
        if (auto* game = EPassportLevel::PassportGameManager::instance()) game->HideDrawTutorial();
        isPainted = true;
    }
    return stamps;
}

void PaintReceiver::LateUpdate() {
    if (m_Dirty) Upload();
}

void PaintReceiver::Upload() {
    if (!m_NewTexture) return;
    const engine::Color32 paint(resultColor);
    // All marked pixels take the present resultColor, so changing it also recolours earlier
    // strokes at the next upload.
    for (size_t i = 0; i < m_PaintedPixels.size() && i < m_CurrentTexture.size(); ++i)
        if (m_PaintedPixels[i]) m_CurrentTexture[i] = paint;
    m_NewTexture->SetPixels32(m_CurrentTexture);
    m_NewTexture->Apply();
    OnUpdatedTexture.Invoke(m_NewTexture);
    m_Dirty = false;
}

int32_t PaintReceiver::PaintedCount() const {
    int32_t n = 0;
    for (bool p : m_PaintedPixels) n += p ? 1 : 0;
    return n;
}

bool PaintReceiver::Painted(int32_t column, int32_t row) const {
    if (column < 0 || row < 0 || column >= m_Width || row >= m_Height) return false;
    const size_t i = static_cast<size_t>(column + row * m_Width);
    return i < m_PaintedPixels.size() && m_PaintedPixels[i];
}

// Painted is false past the last column, which ends a run at the edge. Columns 3, 4, 5 and 9 of
// row 2 come out as "2[3-5,9]"; rows without paint are left out.
std::string PaintReceiver::PaintedRuns() const {
    std::string out;
    for (int32_t row = 0; row < m_Height; ++row) {
        std::string runs;
        for (int32_t col = 0; col < m_Width; ++col) {
            if (!Painted(col, row)) continue;
            int32_t last = col;
            while (Painted(last + 1, row)) ++last;
            if (!runs.empty()) runs += ",";
            runs += last == col ? std::to_string(col) : fmt::format("{}-{}", col, last);
            col = last;
        }
        if (runs.empty()) continue;
        if (!out.empty()) out += " ";
        out += fmt::format("{}[{}]", row, runs);
    }
    return out;
}
