#pragma once
// A small writable texture on a mesh that strokes are painted into: square stamps of the paint
// colour, uploaded once at the end of each frame that changed a pixel. The first line drawn since
// the last reset opens the passport's arrest panel; a single stamp never does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace engine {
class Texture2D;
}

class PaintReceiver : public engine::Behaviour {
public:
    // A line long enough to need more stamps than this is stamped this many times along it.
    static constexpr int32_t kMaxStampsPerLine = 4096;

    int32_t m_Width = 28;
    int32_t m_Height = 28;
    engine::Color resultColor{0, 0, 0, 1};
    bool isPainted = false;
    engine::Color m_InitialColor{1, 1, 1, 1};
    std::vector<engine::Color32> m_CurrentTexture;
    std::shared_ptr<engine::Texture2D> m_NewTexture;
    std::vector<bool> m_PaintedPixels;
    bool m_Dirty = false;
    engine::Event<std::shared_ptr<engine::Texture2D>> OnUpdatedTexture;

    void Awake() override;
    void LateUpdate() override;

    void ResetColor();
    void InitializePaintedPixels();
    void CreateSplash(engine::Vector2 uvPosition, float distance, float strength);
    // Returns the number of stamps painted.
    int32_t DrawLine(engine::Vector2 startUVPosition, engine::Vector2 endUVPosition, float distance, float strength,
                     float spacing);
    void PaintOver(float distance, float strength, engine::Vector2 uvPosition);
    bool IsPainted() const { return isPainted; }

    int32_t PaintedCount() const;
    // The painted pixels as runs per row, bottom row first: "12[10-14] 13[10-14]".
    std::string PaintedRuns() const;
    bool Painted(int32_t column, int32_t row) const;

private:
    void Upload();
};
