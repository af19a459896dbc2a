#pragma once
// The scene component that loads the language when it is created, keeps the editor-made lists of
// text components with their text ids, and runs the language change: reload, "ReLocalize" on the bus,
// then the lists and the registered ILocalizator holders on the next frame.
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LocalizatorLegacy.h"
#include "core/localization/LocalizatorTMPro.h"
#include "core/localization/LocalizatorTMProUGUI.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class LocalizatorDataManager : public engine::Behaviour {
public:
    // The first manager created; a later one becomes it only once that one is gone.
    static LocalizatorDataManager* Instance() { return instance_.Get(); }
    static void SetInstance(LocalizatorDataManager* manager) { instance_ = manager; }

    std::vector<LocalizatorTMProUGUI> UGUI;
    std::vector<LocalizatorTMPro> TMPro;
    std::vector<LocalizatorLegacy> Legacy;
    std::vector<engine::Ref<engine::GameObject>> relocalizeHolders;
    engine::Event<> afterUIInitEvent;
    bool corEnded = true;

    // Editor-only fields.
    bool SetTexts = false;
    std::string findString;

    void Awake() override;

    // Starts the language change unless one is running. A request made while one runs is not
    // started; its stored language is loaded when the running change ends.
    void ForceChangeLocalization();
    void InitUILocalization();

    // Editor tools.
    static constexpr std::string_view kExportFileName = "UIElemsExport.txt";
    void WriteUIElementsTOText();
    void FindGUIStringID();
    // Writes one line per text, each through ProcessString. `fileName` is a bare name in the data
    // folder. False when the write failed (logged).
    bool WriteToFile(std::string_view fileName, const std::vector<std::string>& lines);
    static std::string ProcessString(std::string_view text);
    // The editor's validation hook: a ticked SetTexts runs the export once and is cleared.
    void OnValidate();

private:
    engine::Routine ForceChangeLocalizationCor();

    static inline engine::Ref<LocalizatorDataManager> instance_;
};
