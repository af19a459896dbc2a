/*
 * Puts toast texts on screen from two independent pools through one shared path. Show takes a Pool
 * of references into the manager's own fields, so each side keeps its own queue, cursor, timer and
 * ready flag. A text that finds its pool not ready waits in the queue; otherwise it goes on the
 * next toast object and a spacing timer starts. NextAfterSpacing then reopens the pool and hands
 * the oldest waiting text back to Show, until the queue is empty.
 */
#include "flow/toasts/InGameNotiManager.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UIText.h"
#include "flow/toasts/InGameNotification.h"

namespace {
engine::Ref<InGameNotiManager> g_instance;

// Built on the first call, so a listener can be set before any manager exists.
InGameNotiManager::ShownListener& ShownListenerSlot() {
    static InGameNotiManager::ShownListener listener;
    return listener;
}
}  // namespace

void InGameNotiManager::SetShownListener(ShownListener listener) { ShownListenerSlot() = std::move(listener); }

std::vector<std::string> InGameNotiManager::MessagesOnScreen() const {
    std::vector<std::string> shown;
    for (const auto* pool : {&notifications, &questNotifications})
        for (const auto& ref : *pool)
            if (const InGameNotification* toast = ref.Get(); toast && toast->gameObject().activeInHierarchy())
                if (const engine::UIText* text = toast->message.Get()) shown.push_back(text->text());
    return shown;
}

InGameNotiManager* InGameNotiManager::instance() { return g_instance.Get(); }

void InGameNotiManager::Awake() {
    if (!g_instance) g_instance = this;
}

void InGameNotiManager::ShowMessage(const std::string& message) { Show(General(), message); }

void InGameNotiManager::ShowQuestMessage(const std::string& message) { Show(Quest(), message); }

void InGameNotiManager::Show(Pool pool, const std::string& message) {
    if (!pool.ready) {
        pool.waiting.push_back(message);
        return;
    }
    if (pool.timer.IsRunning()) StopCoroutine(pool.timer);
    pool.ready = false;
    if (!pool.objects.empty()) {
        // The cursor is a public field, so a value outside the pool restarts at 0 before it is
        // used as an index.
        if (pool.next < 0 || pool.next >= static_cast<int32_t>(pool.objects.size())) pool.next = 0;
        if (auto* toast = pool.objects[static_cast<size_t>(pool.next)].Get()) {
            engine::GameObject& object = toast->gameObject();
            object.SetActive(false);
            if (auto* text = toast->message.Get()) text->SetText(message);
            object.SetActive(true);
            // A reused toast may still be partway through its animation, so it restarts from time
            // 0.
            if (auto* anim = toast->animator.Get()) anim->Play("play", 0, 0.0f);
            object.SetAsLastSibling();
            if (const auto& listener = ShownListenerSlot()) listener(message);
        }
        pool.next = (pool.next + 1) % static_cast<int32_t>(pool.objects.size());
    }
    // The Pool's references would dangle if the manager died during the wait, so the routine gets
    // a checked Ref and a flag. Comparing the address of ready tells which pool this is.
    pool.timer = StartCoroutine(NextAfterSpacing(engine::Ref<InGameNotiManager>(this), &pool.ready == &_readyForNextQuest));
}

engine::Routine InGameNotiManager::NextAfterSpacing(engine::Ref<InGameNotiManager> self, bool quest) {
    co_await engine::WaitForSeconds{kSpacing};
    if (!self) co_return;
    Pool pool = quest ? self->Quest() : self->General();
    pool.ready = true;
    if (pool.waiting.empty()) co_return;
    // Copied, because pop_front destroys the string that front refers to.
    const std::string next = pool.waiting.front();
    pool.waiting.pop_front();
    // This routine is the pending timer; it ends here, so the next show must not stop it.
    pool.timer = engine::Coroutine();
    self->Show(pool, next);
}
