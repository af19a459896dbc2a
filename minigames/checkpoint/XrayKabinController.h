#pragma once
// The x-ray body cabin's level root: the item catalogue, the cabin stages and the success
// percentage. Three men a cabin; the cabin counter picks the stage, the men and whether a man
// carrying something harmful resists arrest.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class XrayKabinMenManager;
class XrayKabinUI;

class XrayKabinController : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    enum class FindItem : int32_t {
        Emzik = 0,
        HesapMakinesi = 1,
        Hamburger = 2,
        Ruj = 3,
        Muz = 4,
        Pizza = 5,
        Domates = 6,
        Kupa = 7,
        Tren = 8,
        Yuzuk = 9,
        Kilic = 10,
        Balta = 11,
        Bomba = 12,
        Bicak = 13,
        Tabanca = 14,
        Keles = 15,
        ElBombasi = 16,
        Testere = 17,
    };
    static constexpr int32_t kFindItemCount = 18;

    // One catalogue entry.
    struct Item {
        std::string name;
        std::string realName;
        int32_t localID = 0;
        FindItem itemType = FindItem::Emzik;
        bool isHarmful = false;
        engine::Ref<engine::GameObject> obj3D;
        std::string sprite;
        float defaultScale = 1.0f;
    };

    // What one man carries; the arrays are parallel, element i belonging to item i.
    struct ItemGroup {
        std::string name;
        std::vector<FindItem> itemTypes;
        std::vector<engine::Vector3> position3D;
        std::vector<engine::Vector3> position2D, rotation2D, scale2D;
    };

    struct Stage {
        std::string name;
        // Text id of the name the console gives the stage; 0 keeps the label.
        int32_t nameID = 0;
        std::vector<ItemGroup> passengers;
    };

    static constexpr float kWrongDecision = 0.3f;
    static constexpr float kPercentageFloor = 0.1f;

    // The first live cabin; never cleared.
    static XrayKabinController* instance();

    // Editor-set.
    std::vector<Item> itemSet;
    std::vector<Stage> stages;
    engine::Ref<XrayKabinMenManager> menManager;
    engine::Ref<XrayKabinUI> kabinUI;
    std::array<bool, 10> _resisterPatterns{true, false, false, true, false, false, false, true, true, false};
    engine::Ref<engine::Camera> levelCam;
    engine::Ref<engine::GameObject> levelObject;

    bool hasHarmful = false;

    float GameSuccessPercentage() const { return _gameSuccessPercentage; }
    // A value not above 0 is stored as 0.1.
    void SetGameSuccessPercentage(float value) { _gameSuccessPercentage = value > 0.0f ? value : kPercentageFloor; }
    // One wrong decision.
    void LoseDecision() { SetGameSuccessPercentage(_gameSuccessPercentage - kWrongDecision); }

    // Null without stages.
    const Stage* SelectedStage() const;
    bool SelectedResisterPattern() const;
    // The first entry of that kind, or null.
    const Item* GetItem(FindItem itemType) const;

    void Awake() override;

    engine::GameObject* levelObj() const override { return levelObject ? levelObject.Get() : &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override { OnLevelInit(); }
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCam.Get(); }

    std::string LevelStatusLine() const override;

private:
    float _gameSuccessPercentage = 1.0f;
};

const char* ToString(XrayKabinController::FindItem item);
