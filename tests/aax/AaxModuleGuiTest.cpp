#include "AAX_Errors.h"
#include "AaxModuleFixture.h"
#include "EffectGui.h"
#include "HostWindow.h"

#include <memory>

// The plug-in's window in the built module, placed in real X windows of the host's as an AAX
// host places it. Nothing runs the module's own JUCE message loop here (an AAX host on Linux has
// no way to), so the window is never painted: the tests read the window tree and the sizes from
// the X server.

namespace
{
// The plug-in window's size.
constexpr int viewWidth = 512;
constexpr int viewHeight = 528;

bool holdsTheView (const HostWindow& window)
{
    const auto children = window.children();
    return children.size() == 1 && children[0].width == viewWidth && children[0].height == viewHeight && children[0].viewable;
}

/** An instance of the plug-in's effect with its GUI object initialised, and two windows of the
    host's, which outlive both. */
class AaxModuleGuiTest : public AaxModuleEffectFixture
{
protected:
    void SetUp() override
    {
        AaxModuleEffectFixture::SetUp();

        if (HasFatalFailure())
            return;

        instance = makeInstance();
        gui = std::make_unique<EffectGui> (*instance, effect());
        ASSERT_EQ (gui->initialized, AAX_SUCCESS);
    }

    void TearDown() override
    {
        gui.reset();
        instance.reset();
        AaxModuleEffectFixture::TearDown();
    }

    IACFUnknown* containerFor (const HostWindow& window)
    {
        return instance->hostSide.newViewContainer (window.nativeWindow()).asUnknown();
    }

    const HostWindow first { viewWidth, viewHeight };
    const HostWindow second { viewWidth, viewHeight };
    std::unique_ptr<EffectInstance> instance;
    std::unique_ptr<EffectGui> gui;
};
} // namespace

TEST_F (AaxModuleGuiTest, TellsItsSizeThenOpensInTheHostsWindow)
{
    AAX_Point size { 0.0f, 0.0f };
    ASSERT_EQ (gui->gui().GetViewSize (&size), AAX_SUCCESS);
    EXPECT_EQ (size.horz, static_cast<float> (viewWidth));
    EXPECT_EQ (size.vert, static_cast<float> (viewHeight));

    EXPECT_EQ (gui->gui().SetViewContainer (containerFor (first)), AAX_SUCCESS);

    EXPECT_TRUE (holdsTheView (first));
    EXPECT_TRUE (second.children().empty());
}

TEST_F (AaxModuleGuiTest, MovesToASecondWindowAndLeavesWhenTheWindowIsTakenAway)
{
    gui->gui().SetViewContainer (containerFor (first));

    EXPECT_EQ (gui->gui().SetViewContainer (containerFor (second)), AAX_SUCCESS);
    EXPECT_TRUE (first.children().empty());
    EXPECT_TRUE (holdsTheView (second));

    EXPECT_EQ (gui->gui().SetViewContainer (nullptr), AAX_SUCCESS);
    EXPECT_TRUE (first.children().empty());
    EXPECT_TRUE (second.children().empty());
}

TEST_F (AaxModuleGuiTest, LeavesTheWindowWhenUninitialized)
{
    gui->gui().SetViewContainer (containerFor (first));

    gui.reset();

    EXPECT_TRUE (first.children().empty());
}

TEST_F (AaxModuleGuiTest, ClosesItsUnplacedWindowBeforeTheEffectGoes)
{
    // A host that never gave a window and lets the effect go first: the GUI object then holds
    // the effect's last reference, and the window it made at Initialize() must close before
    // that goes (the sanitizer build sees the window reach a deleted processor otherwise).
    instance.reset();
    gui.reset();
}

TEST_F (AaxModuleGuiTest, ASecondInitializeIsRefusedAndTheViewStillOpens)
{
    // The fixture then finds the effect deleted and the module free to unload; the sanitizer
    // build finds nothing leaked.
    EXPECT_EQ (gui->gui().Initialize (instance->hostSide.unknown()), AAX_ERROR_ALREADY_INITIALIZED);

    EXPECT_EQ (gui->gui().SetViewContainer (containerFor (first)), AAX_SUCCESS);
    EXPECT_TRUE (holdsTheView (first));
}
