/*
 * Checks how shared objects are found, made and given up: singletons that create themselves,
 * static components that do not, services bound by type, messages and platform bindings. Most
 * tests put rival objects in a scene and ask which one the lookup returns. Destroyed objects and
 * components are looked for after a frame has run. Logged complaints are counted as well, since a
 * refusal often shows nowhere else.
 */
#include "core/interfaces/MultiplatformManager.h"
#include "core/services/Messenger.h"
#include "core/services/ServiceLocator.h"
#include "core/services/SingletonComponent.h"
#include "core/services/StaticComponent.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Kestrel::Core {

class Lighthouse : public SingletonComponent<Lighthouse> {};

class Harbour : public SingletonComponent<Harbour> {
public:
    // The one difference from Lighthouse. With it, asking for a missing instance brings in the
    // PersistentManagers scene instead of making a bare object.
    static constexpr PersistentManager Persistence{};
};

class Buoy : public StaticComponent<Buoy> {};

using ServicesTest = Testing::EngineTest;

TEST_F(ServicesTest, AMissingSingletonIsCreatedWithAnErrorButNotAfterQuit) {
    // This lookup leaves the scene as it is; the next one creates the object and logs an error.
    EXPECT_EQ(Lighthouse::InstanceIfAvailable(), nullptr);
    EXPECT_EQ(Lighthouse::Instance()->Object().name, "(singleton) Kestrel.Core.Lighthouse");
    EXPECT_EQ(TakeLogged("is needed in the scene"), 1);

    Application::Shutdown();
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    // Two calls after the quit, but one complaint: it is not repeated for the same singleton.
    EXPECT_EQ(TakeLogged("already destroyed on application quit"), 1);
}

TEST_F(ServicesTest, ADuplicateSingletonIsRejectedUnlessItOverrides) {
    const Ref<Lighthouse> first = SceneObject::Create("First").AddComponent<Lighthouse>();
    SceneObject::Create("Second").AddComponent<Lighthouse>();
    RunFrames();
    EXPECT_EQ(Lighthouse::Instance(), first.Get());
    // The newcomer's whole object goes, not just its component.
    EXPECT_EQ(SceneObject::Find("Second"), nullptr);

    SceneObject& third = SceneObject::Create("Third");
    // Kept inactive so that the flag is set before the component wakes and the two instances are
    // compared.
    third.SetActive(false);
    third.AddComponent<Lighthouse>()._overrideOldInstance = true;
    third.SetActive(true);
    RunFrames();
    // The Ref turns false once its component is destroyed, so the older instance has really gone.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Lighthouse::IsAvailable());
    EXPECT_EQ(&Lighthouse::Instance()->Object(), &third);
}

TEST_F(ServicesTest, APersistentSingletonBringsItsSceneAndSurvivesLoads) {
    // The registered function stands for the scene's content. Harbour::Instance has to load the
    // scene by this name to find its component.
    Scenes::Register("PersistentManagers", {[] { SceneObject::Create("Managers").AddComponent<Harbour>(); }});
    Scenes::Register("Empty", {[] {}});
    const Ref<Harbour> harbour = Harbour::Instance();
    Scenes::Load("Empty");
    RunFrames();
    EXPECT_EQ(harbour->Object().name, "Managers");
    EXPECT_TRUE(PersistentManager::SceneWasLoaded());
}

TEST_F(ServicesTest, AStaticComponentIsNeverCreatedAndKeepsTheFirst) {
    EXPECT_EQ(Buoy::Instance(), nullptr);
    Buoy& first = SceneObject::Create("First").AddComponent<Buoy>();
    // Destroying the second must not clear the entry, which still belongs to the first.
    SceneObject::Create("Second").AddComponent<Buoy>().Object().Destroy();
    RunFrames();
    EXPECT_EQ(Buoy::Instance(), &first);
    EXPECT_EQ(TakeLogged("Found multiple instances of Buoy"), 1);
}

TEST_F(ServicesTest, TheFirstBindingStaysUntilItsObjectIsRemoved) {
    auto& first = SceneObject::Create("First").AddComponent<Component>();
    auto& second = SceneObject::Create("Second").AddComponent<Component>();
    ServiceLocator::RegistorServiceObject<Component>(&first);
    // Refused with a log entry and no exception, so the binding has to be read back to see which
    // one holds.
    ServiceLocator::RegistorServiceObject<Component>(&second);
    EXPECT_EQ(TakeLogged("already registored"), 1);
    EXPECT_EQ(ServiceLocator::Find<Component>(), &first);

    first.Object().Destroy();
    RunFrames();
    // The binding goes with the object, which leaves the type free for second. Without that, Find
    // would return a dangling pointer.
    EXPECT_EQ(ServiceLocator::Find<Component>(), nullptr);
    ServiceLocator::RegistorServiceObject<Component>(&second);
    EXPECT_EQ(ServiceLocator::Find<Component>(), &second);
}

TEST_F(ServicesTest, ARefusedSecondSubscriptionTakesNoEffect) {
    ServiceLocator::RegistorServiceObject<Messenger>(std::make_shared<Messenger>());
    Messenger& messenger = *ServiceLocator::Find<Messenger>();
    int sum = 0;
    const Action<const int&> add = [&](int value) { sum += value; };
    messenger.Subscribe(add);
    EXPECT_THROW(messenger.Subscribe(add), std::invalid_argument);
    messenger.Invoke(1);
    // Messages go by exact type, so a double does not reach a handler for int. The sum stays 1; a
    // doubled subscription would give 2, a converted double 11.
    messenger.Invoke(10.0);
    messenger.Unsubscribe(add);
    messenger.Invoke(100);
    EXPECT_EQ(sum, 1);
}

struct Plugin : KestrelEngine::ISocialBindings {
    void SomethingCompletelyDifferent(const std::string&) override {}
};

TEST_F(ServicesTest, ThePlatformBindingsAreMadeOnceAndOnlyWhenTheGameSaysHow) {
    auto& platform = KestrelEngine::MultiplatformManager::Instance();
    // With no way given to make the native bindings, asking for them throws.
    EXPECT_THROW(platform.NativeBindings(), std::logic_error);
    int made = 0;
    platform.makeSocialBindings = [&made] {
        ++made;
        return std::make_shared<Plugin>();
    };
    KestrelEngine::ISocialBindings* first = &platform.SocialBindings();
    // The same address and a single call of the maker show that the first result is kept.
    EXPECT_EQ(&platform.SocialBindings(), first);
    EXPECT_EQ(made, 1);
}

} // namespace Kestrel::Core
