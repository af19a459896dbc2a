/*
 * Exercises the publish and subscribe rules of ZeltaBus through a table of small scenarios, and
 * then with an engine object that is destroyed while subscribed. Each scenario gets a fresh Env
 * whose three listeners write into one log, together with "|" markers set between the steps.
 * Comparing that log with the expected lines therefore checks who heard a message, and also when.
 * The bus keeps subscriptions and unheard messages between calls, so the process state has to be
 * reset around every scenario.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/events/BoostEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "persistence/BoostType.h"

using namespace Zelta::Events;

namespace {

// Payload with one number, so that a log line shows which object arrived as well as which handler
// took it.
struct Base {
    int n = 0;
};
struct Derived : Base {};

using Lines = std::vector<std::string>;

// A subscriber that writes what it hears into the case's log, then runs its `during` action.
class Listener {
public:
    Listener(std::string name, Lines& log) : name_(std::move(name)), log_(log) {}

    // Runs inside the delivery, after the line is logged, which lets a case subscribe, unsubscribe
    // or publish while the bus is still calling handlers.
    std::function<void()> during;
    // Number of coming calls that throw: with 1, the next call fails and the one after it works
    // again.
    int throwsLeft = 0;

    void On() { Hear(name_); }
    void OnInt(int v) { Hear(name_ + "=" + std::to_string(v)); }
    void OnText(const std::string& v) { Hear(name_ + "='" + v + "'"); }
    void OnBool(bool v) { Hear(name_ + (v ? "=true" : "=false")); }
    void OnPair(std::pair<bool, int> v) { Hear(name_ + "=(" + std::to_string(v.first) + "," + std::to_string(v.second) + ")"); }
    void OnBase(const Base& v) { Hear(name_ + ":base" + std::to_string(v.n)); }
    void OnDerived(const Derived& v) { Hear(name_ + ":derived" + std::to_string(v.n)); }
    void OnBoost(BoostType v) { Hear(name_ + "=boost" + std::to_string(static_cast<int>(v))); }

private:
    // The line is logged before anything can fail, so a throwing handler still leaves its trace,
    // marked with "!". A throw also skips the during action.
    void Hear(std::string line) {
        log_.push_back(std::move(line));
        if (throwsLeft > 0) {
            --throwsLeft;
            log_.back() += "!";
            throw std::runtime_error("handler failed");
        }
        // Calling an empty std::function throws, hence the test.
        if (during) during();
    }
    std::string name_;
    // A reference, so the log must outlive the listener.
    Lines& log_;
};

// The listeners refer to the log of this very object. A copied Env would have listeners writing
// into the original's log, so the cases take it by reference.
struct Env {
    Lines log;
    Listener a{"a", log}, b{"b", log}, c{"c", log};
    void Mark(std::string what) { log.push_back("|" + what); }
    // Runs `step`, logging the error that reaches the caller instead of letting it out.
    void Catch(const std::function<void()>& step) {
        // A cast error gets its own marker and other runtime errors are logged with their text.
        // Any other exception type passes through to the caller.
        try {
            step();
        } catch (const engine::InvalidCast&) {
            Mark("cast error");
        } catch (const std::runtime_error& e) {
            Mark(std::string("caught ") + e.what());
        }
    }
};

// Builds a new handler on every call, so unsubscribing with H(l) works only because the bus
// matches handlers by target and method, not by the handler object.
Handler<> H(Listener& l) { return Handler<>(&l, &Listener::On); }
Handler<int> HInt(Listener& l) { return Handler<int>(&l, &Listener::OnInt); }

struct BusCase {
    const char* name;
    std::function<void(Env&)> run;
    // The complete log in order; a missing, extra or swapped line fails the case.
    Lines expected;
};

// The table is built once on the first call and then shared. The lambdas capture nothing and get
// all their state from the Env passed in.
const std::vector<BusCase>& Cases() {
    static const std::vector<BusCase> cases = {
        {"unheard publishes replay in order to the first subscriber only, inside Subscribe",
         [](Env& e) {
             for (int i = 1; i <= 3; ++i) ZeltaBus::Publish("k", i);
             ZeltaBus::Subscribe("k", HInt(e.a));
             e.Mark("a subscribed");
             ZeltaBus::Subscribe("k", HInt(e.b));
             e.Mark("b subscribed");
             ZeltaBus::Publish("k", 4);
         },
         {"a=1", "a=2", "a=3", "|a subscribed", "|b subscribed", "a=4", "b=4"}},

        {"a key-only publish stores one entry per publish",
         [](Env& e) {
             ZeltaBus::Publish("k");
             ZeltaBus::Publish("k");
             ZeltaBus::Subscribe("k", H(e.a));
         },
         {"a", "a"}},

        {"unsubscribing with a freshly built handler makes the key unheard again",
         [](Env& e) {
             ZeltaBus::Subscribe("k", H(e.a));
             ZeltaBus::Unsubscribe("k", Handler<>(&e.a, &Listener::On));
             // No handler is left at this point, so nothing is logged before the marker and the
             // message waits for b.
             ZeltaBus::Publish("k");
             e.Mark("published");
             ZeltaBus::Subscribe("k", H(e.b));
         },
         {"|published", "b"}},

        {"a handler subscribed twice is called twice; each unsubscribe removes one",
         [](Env& e) {
             ZeltaBus::Subscribe("k", HInt(e.a));
             ZeltaBus::Subscribe("k", HInt(e.a));
             ZeltaBus::Publish("k", 1);
             ZeltaBus::Unsubscribe("k", HInt(e.a));
             ZeltaBus::Publish("k", 2);
             ZeltaBus::Unsubscribe("k", HInt(e.a));
             // Both subscriptions of a are gone by now, so 3 is stored and goes to b when it
             // subscribes.
             ZeltaBus::Publish("k", 3);
             ZeltaBus::Subscribe("k", HInt(e.b));
         },
         {"a=1", "a=1", "a=2", "b=3"}},

        {"unsubscribing a handler that never subscribed changes nothing",
         [](Env& e) {
             ZeltaBus::Subscribe("k", H(e.a));
             ZeltaBus::Unsubscribe("k", H(e.b));
             // A key nobody has ever used must be accepted as quietly as an unknown handler on a
             // known key.
             ZeltaBus::Unsubscribe("never", H(e.b));
             ZeltaBus::Publish("k");
         },
         {"a"}},

        {"a handler that unsubscribes itself: later handlers still hear this message",
         [](Env& e) {
             for (auto* l : {&e.a, &e.b, &e.c}) ZeltaBus::Subscribe("k", H(*l));
             e.a.during = [&e] { ZeltaBus::Unsubscribe("k", H(e.a)); };
             // b and c must not lose their turn when a leaves the list in the middle of the call.
             // The second publish then reaches only the two of them.
             ZeltaBus::Publish("k");
             ZeltaBus::Publish("k");
         },
         {"a", "b", "c", "b", "c"}},

        {"a handler that unsubscribes a later one: that one misses this message",
         [](Env& e) {
             for (auto* l : {&e.a, &e.b, &e.c}) ZeltaBus::Subscribe("k", H(*l));
             e.a.during = [&e] { ZeltaBus::Unsubscribe("k", H(e.c)); };
             ZeltaBus::Publish("k");
         },
         {"a", "b"}},

        {"a subscription made during delivery hears the next publish, not this one",
         [](Env& e) {
             ZeltaBus::Subscribe("k", H(e.a));
             ZeltaBus::Subscribe("k", H(e.b));
             e.a.during = [&e] {
                 e.a.during = nullptr;
                 ZeltaBus::Subscribe("k", H(e.c));
             };
             ZeltaBus::Publish("k");
             e.Mark("again");
             ZeltaBus::Publish("k");
         },
         {"a", "b", "|again", "a", "b", "c"}},

        {"an inner publish is delivered completely before the outer delivery goes on",
         [](Env& e) {
             ZeltaBus::Subscribe("outer", H(e.a));
             ZeltaBus::Subscribe("outer", H(e.b));
             ZeltaBus::Subscribe("inner", H(e.c));
             e.a.during = [] { ZeltaBus::Publish("inner"); };
             ZeltaBus::Publish("outer");
         },
         {"a", "c", "b"}},

        {"an error stops the later handlers and reaches the publisher; the list is unchanged",
         [](Env& e) {
             for (auto* l : {&e.a, &e.b, &e.c}) ZeltaBus::Subscribe("k", HInt(*l));
             e.b.throwsLeft = 1;
             // The log has no "c=1", because the error ends the delivery at b. The publish of 2
             // reaches all three, as b has used up its one throw.
             e.Catch([] { ZeltaBus::Publish("k", 1); });
             ZeltaBus::Publish("k", 2);
         },
         {"a=1", "b=1!", "|caught handler failed", "a=2", "b=2", "c=2"}},

        {"an error during replay leaves the subscription and the whole replay store in place",
         [](Env& e) {
             ZeltaBus::Publish("k", 1);
             ZeltaBus::Publish("k", 2);
             e.a.throwsLeft = 1;
             // Replay stops at 1, yet b afterwards receives both 1 and 2, so the store was not
             // emptied. "a=3" ahead of "b=3" shows that a stayed subscribed, in its earlier place.
             e.Catch([&e] { ZeltaBus::Subscribe("k", HInt(e.a)); });
             ZeltaBus::Subscribe("k", HInt(e.b));
             ZeltaBus::Publish("k", 3);
         },
         {"a=1!", "|caught handler failed", "b=1", "b=2", "a=3", "b=3"}},

        {"typed keys: a base and a derived type are different keys",
         [](Env& e) {
             ZeltaBus::Subscribe<Derived>(Handler<Derived>(&e.a, &Listener::OnDerived));
             // Only Derived has a subscriber, so this message is stored under Base and replayed to
             // b two lines further on.
             ZeltaBus::Publish(Base{1});
             e.Mark("base published");
             ZeltaBus::Subscribe<Base>(Handler<Base>(&e.b, &Listener::OnBase));
             Derived d;
             d.n = 2;
             // Goes to the Derived key alone: b listens for Base and does not hear it.
             ZeltaBus::Publish(d);
         },
         {"|base published", "b:base1", "a:derived2"}},

        {"payload channel: a derived payload reaches a subscriber of its base",
         [](Env& e) {
             ZeltaBus::Subscribe<Base>("k", Handler<Base>(&e.a, &Listener::OnBase));
             Derived d;
             d.n = 7;
             // Here the text is the key and the payload is converted at delivery, so a Derived is
             // accepted as its Base, unlike with typed keys.
             ZeltaBus::Publish("k", d);
         },
         {"a:base7"}},

        {"a payload of the wrong type raises a cast error in the publisher",
         [](Env& e) {
             ZeltaBus::Subscribe<std::pair<bool, int>>("k", Handler<std::pair<bool, int>>(&e.a, &Listener::OnPair));
             // The payload is converted while it is delivered, so the mismatch surfaces in
             // Publish. The subscription survives, as the following publish with a proper pair
             // shows.
             e.Catch([] { ZeltaBus::Publish("k", true); });
             ZeltaBus::Publish("k", std::pair<bool, int>(true, 1));
         },
         {"|cast error", "a=(1,1)"}},

        {"the text channels share one replay store; an absent value payload is an error",
         [](Env& e) {
             // A publish without payload reaches a text subscriber as an empty string. A bool has
             // no such empty form, so the replay further down raises the cast error.
             ZeltaBus::Publish("text");
             ZeltaBus::Subscribe<std::string>("text", Handler<std::string>(&e.a, &Listener::OnText));
             ZeltaBus::Publish("flag");
             e.Catch([&e] { ZeltaBus::Subscribe<bool>("flag", Handler<bool>(&e.b, &Listener::OnBool)); });
         },
         {"a=''", "|cast error"}},

        {"keys are case-sensitive: a publish on another case waits for its own key",
         [](Env& e) {
             ZeltaBus::Subscribe("ReLocalize", H(e.a));
             ZeltaBus::Publish("relocalize");
             e.Mark("published");
             ZeltaBus::Subscribe("relocalize", H(e.b));
         },
         {"|published", "b"}},

        {"boost messages nobody hears stay stored",
         [](Env& e) {
             ZeltaBus::Publish(BoostEvents::ON_BOOST_STARTED, BoostType::Coin);
             ZeltaBus::Publish(BoostEvents::ON_BOOST_ENDED, BoostType::Coin);
             for (int i = 0; i < 3; ++i) ZeltaBus::Publish("other", i);
             // Subscribing in the reverse order of publishing shows that each key has its own
             // store. The three messages under "other" push neither boost message out.
             ZeltaBus::Subscribe<BoostType>(BoostEvents::ON_BOOST_ENDED, Handler<BoostType>(&e.a, &Listener::OnBoost));
             ZeltaBus::Subscribe<BoostType>(BoostEvents::ON_BOOST_STARTED, Handler<BoostType>(&e.b, &Listener::OnBoost));
         },
         {"a=boost1", "b=boost1"}},

        {"a stored payload keeps the value it had when published",
         [](Env& e) {
             std::string token = "first";
             ZeltaBus::Publish("token", token);
             // Changes only the local variable; the log must still show the text from the time of
             // publishing.
             token = "changed";
             ZeltaBus::Subscribe<std::string>("token", Handler<std::string>(&e.a, &Listener::OnText));
         },
         {"a='first'"}},
    };
    return cases;
}

TEST(ZeltaBus, EdgeCases) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Without this, a message left under "k" would be replayed into the next case, and old
        // subscriptions would point to listeners of an Env that no longer exists.
        engine::testing::ResetProcessState();
        Env env;
        c.run(env);
        EXPECT_EQ(env.log, c.expected);
    }
    // The last case leaves subscriptions to its destroyed Env as well, so they are cleared for the
    // tests that follow.
    engine::testing::ResetProcessState();
}

// Derives from Behaviour so that the handler's owner is destroyed along with its game object,
// which the plain Listener cannot show.
class Subscriber : public engine::Behaviour {
public:
    int heard = 0;
    void OnEvent() { ++heard; }
};

TEST(ZeltaBus, AHandlerWhoseOwnerWasDestroyedIsSkippedAndPruned) {
    engine::testing::ResetProcessState();
    engine::testing::World world;
    auto& gone = world.CreateObject("Gone").AddComponent<Subscriber>();
    ZeltaBus::Subscribe("k", &gone, &Subscriber::OnEvent);
    engine::Object::Destroy(&gone.gameObject());  // without unsubscribing
    ZeltaBus::Publish("k");  // skipped, and the key is unheard again
    world.Step();
    // Nobody is subscribed any more, so unlike the first publish this one is stored.
    ZeltaBus::Publish("k");
    auto& next = world.CreateObject("Next").AddComponent<Subscriber>();
    ZeltaBus::Subscribe("k", &next, &Subscriber::OnEvent);
    // 1 and not 2: of the two publishes since the destruction, the first met the dead handler and
    // was dropped, and only the second was kept for replay.
    EXPECT_EQ(next.heard, 1);  // the publish after the pruning was stored and replayed
    engine::testing::ResetProcessState();
}

}  // namespace
