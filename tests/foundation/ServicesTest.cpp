/*
 * Exercises the static ServiceLocator, the event bus and the configuration manager. Services go
 * into the locator under one or more types and are looked up by exactly those types; the bus and
 * the manager are themselves services found that way. The helper types append letters or words to
 * strings owned by the tests, so one comparison such as "fl" or "aab" checks both which calls came
 * and in what order. The fixture's log shows the errors and warnings that a misuse leaves behind.
 */
#include "foundation/events/EventSubscription.h"
#include "foundation/events/Events.h"
#include "foundation/purchases/IActiveStore.h"
#include "foundation/services/GameDataCache.h"
#include "foundation/services/StartupParticipants.h"
#include "support/PlatformTest.h"

namespace {

using testing::ElementsAre;
using ServicesTest = PlatformTest;

struct Listener final : IEventListener {
    explicit Listener(Action<> action) : action(std::move(action)) {}
    void OnEvent(const IEvent&, EventSender) override { action(); }

    Action<> action;
};

// Derived adds nothing; it is there to show that a config aimed at Configured passes over a
// subclass.
struct Configured : IService {};
struct Derived : Configured {};

// Leaves its letter in notes once per application, so a repeated target shows as a repeated
// letter. The string is held by reference and must outlive the config.
struct NotingConfig final : BaseConfig {
    NotingConfig(QChar name, QList<std::type_index> targets, QString& notes)
        : name(name), targets(std::move(targets)), notes(notes) {}

    QList<std::type_index> GetTargets() const override { return targets; }
    void Config(IService&) const override { notes += name; }

    QChar name;
    QList<std::type_index> targets;
    QString& notes;
};

TEST_F(ServicesTest, AServiceIsFoundOnlyUnderTheTypeItWasRegisteredAs) {
    ServiceLocator::Register<IConfigurationManager>(std::make_unique<ConfigurationManager>(ConfigsContainer()));
    EXPECT_TRUE(ServiceLocator::IsRegistered<IConfigurationManager>());
    // Find is handed over uncalled, and the matcher calls it. It throws although the registered
    // object is a ConfigurationManager, because the lookup goes by the registered type.
    EXPECT_THAT(ServiceLocator::Find<ConfigurationManager>,
                testing::ThrowsMessage<std::logic_error>("Service ConfigurationManager not registered"));
    EXPECT_THAT(log.errors, ElementsAre(u"Service ConfigurationManager not found"_s));

    ServiceLocator::Remove<IConfigurationManager>();
    EXPECT_FALSE(ServiceLocator::IsRegistered<IConfigurationManager>());
}

/// One object for the start-up's billing and for the lower folders' view of the purchases, as the shop's will be.
struct Store final : IStoreBilling, IActiveStore {
    explicit Store(QString& notes) : notes(notes) {}
    // Looks itself up while being destroyed: "gone" means that the locator dropped its entry
    // before it destroyed the object.
    ~Store() override { notes += ServiceLocator::TryFind<IActiveStore>() == this ? u"found" : u"gone"; }

    Task<IapInitializationResult> InitializeAsync(CancellationToken) override { co_return {}; }
    IapStore ActiveStore() const override { return IapStore::Bazaar; }

    QString& notes;
};

TEST_F(ServicesTest, AServiceIsFoundUnderEachTypeItWasRegisteredAsAndGoesFromAllAtOnce) {
    QString notes;
    const auto registerStore = [&] {
        auto store = std::make_unique<Store>(notes);
        // Kept only for comparing addresses, since the owning pointer is moved into the locator.
        const Store* expected = store.get();
        ServiceLocator::Register<Store, IStoreBilling, IActiveStore>(std::move(store));
        EXPECT_EQ(ServiceLocator::TryFind<IStoreBilling>(), expected);
        EXPECT_EQ(ServiceLocator::TryFind<IActiveStore>(), expected);
        EXPECT_EQ(ServiceLocator::Find<IActiveStore>().ActiveStore(), IapStore::Bazaar);
        EXPECT_EQ(&ServiceLocator::Find<Store>(), expected);
    };
    registerStore();
    EXPECT_FALSE(ServiceLocator::IsRegistered<IAdPolicy>());

    // Removing one of the three types destroys the object and takes the other two entries with it.
    ServiceLocator::Remove<IActiveStore>();
    EXPECT_EQ(notes, u"gone"_s);
    EXPECT_FALSE(ServiceLocator::IsRegistered<Store>());
    EXPECT_FALSE(ServiceLocator::IsRegistered<IStoreBilling>());

    registerStore();
    // The new store takes over IStoreBilling alone. The old one goes from its other types too, so
    // IActiveStore is left with no service rather than with a dangling entry.
    ServiceLocator::Register<IStoreBilling>(std::make_unique<Store>(notes));
    EXPECT_EQ(notes, u"gonegone"_s);
    EXPECT_FALSE(ServiceLocator::IsRegistered<IActiveStore>());
    // Just one warning: the second registerStore() followed a removal and so replaced nothing.
    EXPECT_THAT(log.warnings, ElementsAre(u"Service IStoreBilling already registered. Overwriting..."_s));

    // Destroys the last store while notes, which its destructor writes to, still exists.
    ServiceLocator::Clear();
    EXPECT_EQ(notes, u"gonegonegone"_s);
}

TEST_F(ServicesTest, ASecondRegistrationReplacesTheFirstUnlessItIsNull) {
    auto second = std::make_unique<EventService>();
    const EventService* expected = second.get();
    ServiceLocator::Register(std::make_unique<EventService>());
    ServiceLocator::Register(std::move(second));
    // A null registration is refused with an error and leaves the second service in place.
    ServiceLocator::Register<EventService>(nullptr);

    EXPECT_EQ(&ServiceLocator::Find<EventService>(), expected);
    EXPECT_THAT(log.warnings, ElementsAre(u"Service EventService already registered. Overwriting..."_s));
    EXPECT_THAT(log.errors, ElementsAre(u"Null service registration attempt for EventService"_s));
}

TEST_F(ServicesTest, AnEventReachesTheListenersOfItsMomentWhateverTheyDo) {
    EventService bus;
    QString calls;
    Listener removed([&] { calls += u'r'; });
    Listener added([&] { calls += u'a'; });
    Listener last([&] { calls += u'l'; });
    // Changes the list of listeners in the middle of a delivery and then throws. The delivery must
    // still reach last, skip removed, and leave added for the next event.
    Listener first([&] {
        calls += u'f';
        bus.UnregisterEventListener(&removed);
        bus.RegisterEventListener(&added);
        throw std::runtime_error("listener failed");
    });
    // first is registered twice and still called once per event; the null entry is never called.
    for (Listener* listener : std::initializer_list<Listener*>{&first, &removed, &last, &first, nullptr}) {
        bus.RegisterEventListener(listener);
    }

    bus.PropagateEvent(WalletChangedEvent(), &bus);
    EXPECT_EQ(calls, u"fl"_s);
    // Now added is heard, after last. It runs once, although first has registered it again by
    // then.
    bus.PropagateEvent(WalletChangedEvent(), {});
    EXPECT_EQ(calls, u"flfla"_s);
    EXPECT_EQ(log.lines.first(), u"[EventService] Propagate Event WalletChangedEvent by EventService"_s);
    // first throws once in each of the two deliveries.
    EXPECT_EQ(log.errors.size(), 2);
}

TEST_F(ServicesTest, ASubscriptionHearsItsOwnEventsWhileItLives) {
    // The subscription is never handed a bus, so the service is registered before anything
    // subscribes.
    ServiceLocator::Register(std::make_unique<EventService>());
    auto& bus = ServiceLocator::Find<EventService>();
    QString calls;
    auto events = std::make_unique<EventSubscription>();
    // The nested event is delivered at once, which puts 'a' before 'w'. The reset comes last, so
    // nothing captured is used after the subscription is gone, and the later AvatarChangedEvent
    // adds no letter.
    events->On<WalletChangedEvent>([&] {
        bus.PropagateEvent(AvatarChangedEvent(), {});
        calls += u'w';
        events.reset();
    });
    events->On<AvatarChangedEvent>([&](const AvatarChangedEvent&) { calls += u'a'; });

    bus.PropagateEvent(DisplayNameChangedEvent(), {});
    bus.PropagateEvent(WalletChangedEvent(), {});
    bus.PropagateEvent(AvatarChangedEvent(), {});
    EXPECT_EQ(calls, u"aw"_s);
}

TEST_F(ServicesTest, SettingsApplyInOrderToExactlyTheirClass) {
    QString notes;
    using Targets = QList<std::type_index>;
    // Config 'a' names Configured twice and is applied twice; 'b' names it once, which gives "aab"
    // in the order of the container.
    ServiceLocator::Register<IConfigurationManager>(std::make_unique<ConfigurationManager>(ConfigsContainer{{
        std::make_shared<NotingConfig>(u'a', Targets{typeid(Configured), typeid(Configured)}, notes),
        std::make_shared<NotingConfig>(u'b', Targets{typeid(GameDataCache), typeid(Configured)}, notes),
    }}));

    Derived derived;
    Configured configured;
    // Adds nothing, since no config names Derived itself.
    ServiceLocator::Find<IConfigurationManager>().Config(derived);
    ServiceLocator::Find<IConfigurationManager>().Config(configured);
    EXPECT_EQ(notes, u"aab"_s);
    // Constructing the cache is enough to have it configured, which adds the second 'b'; the
    // manager must be registered by then.
    const GameDataCache cache;
    EXPECT_EQ(notes, u"aabb"_s);
}

} // namespace
