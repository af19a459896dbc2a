/*
 * Takes decoration pieces from the pools, poses them and remembers them so that Reset() can give
 * them back. Every Get method goes through Place() and stores its result, even a null one, in the
 * field for that kind. Reset() later walks those same fields, so a piece not recorded there would
 * never be returned.
 */
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"

#include <string>

#include "core/runtime/BubbleWrap.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/stadium_jam/IPooledObject.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamWordPooled.h"

// Spawns with a neutral pose and applies the real position and angles afterwards, once the piece
// is active under its parent. Returns null when there is no pool system or the pool yields
// nothing, so callers check before touching the piece.
engine::GameObject* StadiumJamEnvironmentSet::Place(const std::string& tag, engine::Transform* parent,
                                                    engine::Vector3 position, engine::Vector3 angles) {
    StadiumJamPoolSystem* pools = poolSystem.Get();
    if (!pools) return nullptr;
    engine::GameObject* piece = pools->SpawnFromPool(tag, engine::Vector3::zero, engine::Quaternion::identity, parent);
    if (!piece) return nullptr;
    piece->SetActive(true);
    piece->transform().SetPosition(position);
    piece->transform().SetEulerAngles(angles);
    return piece;
}

void StadiumJamEnvironmentSet::GetStadium(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale) {
    engine::GameObject* piece = Place("Stadium", parent, position, {270, 180, 0});
    stadiumModel = piece;
    if (piece) piece->transform().SetLocalScale(scale);
}

void StadiumJamEnvironmentSet::GetCourt(engine::Transform* parent, engine::Vector3 position, engine::Vector3 scale) {
    engine::GameObject* piece = Place("Court", parent, position, {90, 0, 0});
    courtSprite = piece;
    if (piece) piece->transform().SetLocalScale(scale);
}

void StadiumJamEnvironmentSet::GetSquares(engine::Transform* parent, const std::vector<engine::Vector3>& positions) {
    // Sizing the list with nulls first keeps entry i matched to positions[i] even when a spawn
    // fails.
    emptySquares.assign(positions.size(), nullptr);
    for (size_t i = 0; i < positions.size(); ++i) emptySquares[i] = Place("GroundDark", parent, positions[i], {90, 0, 0});
}

void StadiumJamEnvironmentSet::GetNumbers(engine::Transform* parent, const std::vector<engine::Vector3>& positions) {
    numbers.assign(positions.size(), nullptr);
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::GameObject* piece = Place("Word", parent, positions[i], {90, 0, 0});
        numbers[i] = piece;
        // Row labels count from one: index 0 reads "1" and index 7 reads "8". A piece without the
        // text component stays in the list unlabelled.
        if (auto* word = piece ? piece->GetComponent<StadiumJamWordPooled>() : nullptr) word->SetText(std::to_string(i + 1));
    }
}

void StadiumJamEnvironmentSet::GetWords(engine::Transform* parent, const std::vector<engine::Vector3>& positions) {
    // Letters and numbers both draw on the "Word" pool, so that pool has to cover columns plus
    // rows.
    words.assign(positions.size(), nullptr);
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::GameObject* piece = Place("Word", parent, positions[i], {90, 0, 0});
        words[i] = piece;
        if (auto* word = piece ? piece->GetComponent<StadiumJamWordPooled>() : nullptr)
            word->SetText(TurnToWord(static_cast<int32_t>(i)));
    }
}

std::string StadiumJamEnvironmentSet::TurnToWord(int32_t t) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G"};
    return t >= 0 && t < 7 ? kLetters[t] : "A";
}

void StadiumJamEnvironmentSet::Reset() {
    engine::Ref<StadiumJamEnvironmentSet> self(this);
    BubbleWrap::Execute([self] {
        StadiumJamEnvironmentSet& set = *self;
        // The first call only sets the flag, because the level manager resets before it builds and
        // nothing has been placed yet. The second call returns what the first sub-level placed.
        if (!set.isInited) {
            set.isInited = true;
            return;
        }
        // An absent piece (a kind never placed) throws here and ends the return, as the guard expects.
        auto back = [](const engine::Ref<engine::GameObject>& piece) {
            engine::GameObject& object = *piece;
            // A piece that implements IPooledObject handles its own return; one that does not is
            // just deactivated where it stands.
            if (auto* pooled = object.GetComponent<IPooledObject>()) pooled->OnObjectDestroy();
            else object.SetActive(false);
        };
        back(set.stadiumModel);
        back(set.courtSprite);
        for (const auto& piece : set.words) back(piece);
        for (const auto& piece : set.numbers) back(piece);
        for (const auto& piece : set.emptySquares) back(piece);
    });
}
