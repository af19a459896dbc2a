#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through its positions (world space unless useWorldSpace is off), coloured along its
// length by its gradient. The start and end colours read and write the gradient's ends.
class LineRenderer final : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // An index outside 0..positionCount-1 logs an error and changes nothing (reads the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    const Gradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
    Color startColor() const { return colorGradient_.Evaluate(0.0f); }
    Color endColor() const { return colorGradient_.Evaluate(1.0f); }
    // A plain blend from the new start colour to the current end colour (or from the start to the new end).
    void SetStartColor(Color color) { SetEnds(color, endColor()); }
    void SetEndColor(Color color) { SetEnds(startColor(), color); }

    bool useWorldSpace = true;
    bool loop = false;

private:
    void SetEnds(Color start, Color end);

    std::vector<Vector3> positions_;
    Gradient colorGradient_;
};

}  // namespace engine
