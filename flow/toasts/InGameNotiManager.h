#pragma once
// Short toast messages from two rotating pools, general and quest progress. A burst is shown one
// toast every 0.35 s in arrival order, each on the next object of its pool.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class InGameNotification;

class InGameNotiManager : public engine::Behaviour {
public:
    static constexpr float kSpacing = 0.35f;

    // The first toast manager created; null before one exists.
    static InGameNotiManager* instance();

    // Editor-set pools.
    std::vector<engine::Ref<InGameNotification>> notifications;
    std::vector<engine::Ref<InGameNotification>> questNotifications;

    std::deque<std::string> _messageList;
    std::deque<std::string> _questMessageList;
    int32_t _sira = 0;
    int32_t _questSira = 0;
    engine::Coroutine _corForNextMessage;
    engine::Coroutine _corForNextQuestMessage;
    bool _readyForNext = true;
    bool _readyForNextQuest = true;

    void Awake() override;

    void ShowMessage(const std::string& message);
    void ShowQuestMessage(const std::string& message);

    // The texts (rich text as set) of the toasts on screen now, general pool first, each pool in its
    // objects' order.
    std::vector<std::string> MessagesOnScreen() const;

    // Told each toast's text as it appears (the host prints it). One listener; an empty one removes it.
    using ShownListener = std::function<void(const std::string&)>;
    static void SetShownListener(ShownListener listener);

private:
    struct Pool {
        std::vector<engine::Ref<InGameNotification>>& objects;
        std::deque<std::string>& waiting;
        int32_t& next;
        engine::Coroutine& timer;
        bool& ready;
    };
    Pool General() { return {notifications, _messageList, _sira, _corForNextMessage, _readyForNext}; }
    Pool Quest() { return {questNotifications, _questMessageList, _questSira, _corForNextQuestMessage, _readyForNextQuest}; }

    void Show(Pool pool, const std::string& message);
    static engine::Routine NextAfterSpacing(engine::Ref<InGameNotiManager> self, bool quest);
};
