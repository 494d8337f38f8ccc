#include "AnimationClock.h"
#include "dialog/EmbeddedDialogHost.h"
#include "dialog/ShowModalContent.h"
#include "lookandfeel/Palette.h"

#include "AnswerLog.h"
#include "DialogOwnerStandIn.h"
#include "MessageLoop.h"
#include "PixelProbe.h"
#include "RecordingContent.h"

#include <gtest/gtest.h>

#include <thread>

using KamDialog::EmbeddedDialogHost;
using KamDialog::KamModalContent;

namespace
{
// Dialogs shown in the window stand-in through the show-and-close core, each with the close
// function its wiring received: what a dialog's buttons and text field call.
class ShowModalContentTest : public ::testing::Test
{
protected:
    // What a test keeps of one shown dialog; each sits in its own heap allocation, so the address
    // the content writes through stays fixed while dialogs grows.
    struct Shown
    {
        EmbeddedDialogHost* host;
        std::function<void (int)> close;
        // Set true when the content is built and false when it is destroyed, so a test can see
        // whether the host still holds its content.
        bool alive;
    };

    Shown& show (std::function<void (int)> onAnswer = {}, juce::Point<int> contentSize = { 480, 180 })
    {
        auto& shown = dialogs.emplace_back (std::make_unique<Shown>());
        auto content = std::make_unique<RecordingContent> (&shown->alive);
        content->setSize (contentSize.x, contentSize.y);

        // With no handler given, answers go to the log, which tests read back through results()
        // and answers.
        if (onAnswer == nullptr)
            onAnswer = [this] (int result) { log.record (result); };

        // Tests read host and close as soon as show returns, so they rely on the wiring callback
        // having run by then.
        KamDialog::showModalContent (
            owner.get(), std::move (content),
            [&shown] (KamModalContent*, juce::Component* host, std::function<void (int)> close) {
                // dynamic_cast yields null if the host is not an EmbeddedDialogHost, which the
                // first test rules out.
                shown->host = dynamic_cast<EmbeddedDialogHost*> (host);
                shown->close = std::move (close);
            },
            [onAnswer] (KamModalContent*, int result) { onAnswer (result); });

        return *shown;
    }

    std::vector<std::unique_ptr<Shown>> dialogs; // outlives the owner, whose contents write to it
    std::unique_ptr<DialogOwnerStandIn> owner = std::make_unique<DialogOwnerStandIn>();
    // Declared after owner, so it is built from a live owner and destroyed before it.
    AnswerLog log { *owner };
};
} // namespace

//==============================================================================
TEST_F (ShowModalContentTest, ShowsTheContentCentredInAHostThatCoversTheWindowInFront)
{
    juce::Component pedal;
    // The pedal is child 0, so the host's index of 1 below shows it goes in front of what the
    // window already holds.
    owner->addAndMakeVisible (pedal);

    const auto& shown = show();
    ASSERT_NE (shown.host, nullptr);

    EXPECT_EQ (owner->getDialogHostCount(), 1);
    EXPECT_EQ (owner->getTopDialogHost(), shown.host);
    EXPECT_EQ (owner->getIndexOfChildComponent (shown.host), 1);
    EXPECT_EQ (shown.host->getBounds(), owner->getLocalBounds());
    EXPECT_TRUE (shown.host->getWantsKeyboardFocus());
    // Centred means equal margins: 16 on either side of 480 and 174 above and below 180, an area
    // of 512 x 528.
    EXPECT_EQ (shown.host->getContent()->getBounds(), juce::Rectangle<int> (16, 174, 480, 180));

    // A content with no size yet is shown at 480 x 384.
    const auto& unsized = show ({}, { 0, 0 });
    // In the same 528-high area the margins become (528 - 384) / 2 = 72.
    EXPECT_EQ (unsized.host->getContent()->getBounds(), juce::Rectangle<int> (16, 72, 480, 384));
}

TEST_F (ShowModalContentTest, DimsTheWholeWindowBehindTheDialog)
{
    show();
    const auto image = PixelProbe::snapshotOf (*owner);

    // The expected colour is the dim colour laid over the near-black background, checked within 2
    // per channel.
    const auto dimmed = colourNearBlack().overlaidWith (colourDialogDim());
    EXPECT_TRUE (PixelProbe::pixelNear (image, 2, 2, dimmed, 2));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 256, 520, dimmed, 2));
    EXPECT_TRUE (PixelProbe::pixelNear (image, 8, 264, dimmed, 2)); // left of the panel
}

TEST_F (ShowModalContentTest, WithoutAUsableOwnerOrOffTheMessageThreadNothingShowsAndTheContentGoes)
{
    juce::Component notAnOwner;

    // Each case breaks one precondition: a null target, a target that owns no dialogs, a null
    // content, or a call from a thread other than the message thread.
    const struct
    {
        const char* name;
        juce::Component* target;
        bool withContent;
        bool fromOtherThread;
    } cases[] = {
        { "no owner", nullptr, true, false },
        { "a component that owns no dialogs", &notAnOwner, true, false },
        { "no content", owner.get(), false, false },
        { "another thread", owner.get(), true, true },
    };

    for (const auto& c : cases)
    {
        bool alive = false;
        // alive starts false and only a constructed content sets it, so false after the pump means
        // the content was destroyed; with no content it never turns true.
        auto content = c.withContent ? std::make_unique<RecordingContent> (&alive) : nullptr;
        auto calls = 0;

        const auto showIt = [&] {
            KamDialog::showModalContent (
                c.target, std::move (content),
                [&calls] (KamModalContent*, juce::Component*, std::function<void (int)>) { ++calls; },
                [&calls] (KamModalContent*, int) { ++calls; });
        };

        // showIt captures content by reference, so the thread's copy of it still moves this same
        // unique_ptr.
        if (c.fromOtherThread)
            std::thread (showIt).join();
        else
            showIt();

        // Pumping gives any deferred deletion time to run before the checks.
        MessageLoop::pumpFor (20);
        EXPECT_FALSE (alive) << c.name;
        EXPECT_EQ (calls, 0) << c.name;
        EXPECT_EQ (owner->getNumChildComponents(), 0) << c.name;
        EXPECT_EQ (owner->getDialogHostCount(), 0) << c.name;
    }
}

//==============================================================================
TEST_F (ShowModalContentTest, OnlyTheFirstCloseAnswersWhateverItsSource)
{
    // "key" is the host's close, as its key handler calls it (posted); "direct" is the close
    // function, as a button calls it (answering at once); "thread" calls it from elsewhere. Once
    // a dialog has answered at once, it is gone: no key can reach it after that.
    const struct
    {
        const char* name;
        std::vector<std::pair<const char*, int>> closes;
        // Answers in the log before the loop runs: a direct close answers at once unless the close
        // function was already called, from any thread.
        int answeredBeforeLoop;
        int expected;
    } cases[] = {
        { "button twice", { { "direct", 1 }, { "direct", 0 } }, 1, 1 },
        { "key, then button before the key's turn", { { "key", 0 }, { "direct", 1 } }, 1, 1 },
        { "key twice", { { "key", 1 }, { "key", 0 } }, 0, 1 },
        { "other thread, then key", { { "thread", 0 }, { "key", 1 } }, 0, 0 },
        // The key only posts the close function, so the other thread calls it first.
        { "key, other thread, then button", { { "key", 1 }, { "thread", 0 }, { "direct", 1 } }, 0, 0 },
    };

    for (const auto& c : cases)
    {
        // The log is shared by all cases, so it is emptied before each.
        log.answers.clear();
        auto& shown = show();

        for (const auto& [source, result] : c.closes)
        {
            const juce::String how (source);

            if (how == "key")
                shown.host->close (result);
            else if (how == "thread")
                std::thread ([&shown, r = result] { shown.close (r); })
                    .join();
            else
                shown.close (result);
        }

        // A key close or one from another thread never answers before the loop runs.
        EXPECT_EQ (log.answers.size(), (size_t) c.answeredBeforeLoop) << c.name;
        MessageLoop::pumpFor (30);

        // Exactly one answer, carrying the result of whichever call reached the close function
        // first.
        ASSERT_EQ (log.results(), std::vector<int> { c.expected }) << c.name;
        EXPECT_TRUE (log.answers[0].onMessageThread) << c.name;
        EXPECT_EQ (log.answers[0].openDialogs, 1) << c.name << ": the dialog shows while its answer runs";
        EXPECT_FALSE (shown.alive) << c.name;
        EXPECT_EQ (owner->getDialogHostCount(), 0) << c.name;
        EXPECT_EQ (owner->getNumChildComponents(), 0) << c.name;

        // The close functions outlive the dialog harmlessly.
        shown.close (1);
        MessageLoop::pumpFor (10);
        EXPECT_EQ (log.answers.size(), 1u) << c.name;
    }
}

TEST_F (ShowModalContentTest, ClosesRacingFromTwoThreadsAnswerOnce)
{
    // Fifty rounds, as a race may only show in some of them.
    for (int round = 0; round < 50; ++round)
    {
        log.answers.clear();
        auto& shown = show();

        // Both threads call the same close function almost together; only one answer may result,
        // delivered on the message thread.
        std::thread other ([&shown] { shown.close (0); });
        shown.close (1);
        other.join();
        MessageLoop::pumpFor (5);

        ASSERT_EQ (log.answers.size(), 1u) << "round " << round;
        EXPECT_TRUE (log.answers[0].onMessageThread);
        EXPECT_FALSE (shown.alive);
    }
}

TEST_F (ShowModalContentTest, AnAnswerMayShowTheNextDialogWhichStaysAlone)
{
    Shown* next = nullptr;
    // The handler calls show() itself, so the next dialog opens inside the first one's answer;
    // first stays valid since growing dialogs moves only pointers.
    auto& first = show ([this, &next] (int) { next = &show(); });

    // A direct close answers at once, so next is set by the time close returns.
    first.close (1);

    ASSERT_NE (next, nullptr);
    EXPECT_FALSE (first.alive);
    EXPECT_TRUE (next->alive);
    EXPECT_EQ (owner->getDialogHostCount(), 1);
    EXPECT_EQ (owner->getTopDialogHost(), next->host);
    // One child: the first host is gone when close returns, not left behind the new one.
    EXPECT_EQ (owner->getNumChildComponents(), 1);
}

TEST_F (ShowModalContentTest, DialogsStackAndTheOneBelowReturnsToTheTop)
{
    auto& lower = show();
    auto& upper = show();

    EXPECT_EQ (owner->getDialogHostCount(), 2);
    EXPECT_EQ (owner->getTopDialogHost(), upper.host);
    // A higher child index means further in front.
    EXPECT_GT (owner->getIndexOfChildComponent (upper.host), owner->getIndexOfChildComponent (lower.host));

    // Something brought in front meanwhile (a flash overlay, say) goes behind the dialog again.
    juce::Component flash;
    owner->addAndMakeVisible (flash);

    upper.close (0);
    EXPECT_EQ (owner->getDialogHostCount(), 1);
    EXPECT_EQ (owner->getTopDialogHost(), lower.host);
    // With the upper gone, the lower host is moved in front of flash again, to the last index.
    EXPECT_EQ (owner->getIndexOfChildComponent (lower.host), owner->getNumChildComponents() - 1);

    lower.close (1);
    // Answers arrive in closing order: the upper's 0, then the lower's 1.
    EXPECT_EQ (log.results(), (std::vector<int> { 0, 1 }));
    EXPECT_EQ (owner->getTopDialogHost(), nullptr);
}

TEST_F (ShowModalContentTest, ClosingTheLowerDialogLeavesTheUpperOnTop)
{
    auto& lower = show();
    auto& upper = show();

    lower.close (1);

    EXPECT_FALSE (lower.alive);
    EXPECT_EQ (owner->getDialogHostCount(), 1);
    EXPECT_EQ (owner->getTopDialogHost(), upper.host);
}

//==============================================================================
TEST_F (ShowModalContentTest, NoAnswerReachesTheCallerOnceTheWindowIsGone)
{
    auto& shown = show();

    shown.host->close (1); // posted, as a key's answer is
    // Destroying the owner before the loop runs the deferred close takes the content with it; the
    // checks below show that the pending answer is dropped.
    owner.reset();

    EXPECT_FALSE (shown.alive);
    MessageLoop::pumpFor (30);
    EXPECT_TRUE (log.answers.empty());

    // Nor later, through a close function kept past the window.
    shown.close (1);
    // Kept close functions called from another thread answer nothing either.
    std::thread ([&shown] { shown.close (0); })
        .join();
    MessageLoop::pumpFor (30);
    EXPECT_TRUE (log.answers.empty());
}

TEST_F (ShowModalContentTest, AnAnswerThatClosesTheWindowLeavesNothingBehind)
{
    auto& shown = show ([this] (int result) {
        log.record (result);
        // The owner goes inside its own answer; the checks below expect everything gone and no
        // further call.
        owner.reset();
    });

    shown.close (1);

    EXPECT_EQ (log.results(), std::vector<int> { 1 });
    EXPECT_FALSE (shown.alive);
    EXPECT_EQ (owner, nullptr);
}

TEST_F (ShowModalContentTest, AHostRemovedFromAnotherThreadGoesOnTheMessageThreadWithoutAnAnswer)
{
    auto& shown = show();

    // Removal asked for from another thread leaves the content alive there; it is destroyed only
    // once the message thread runs.
    std::thread ([this, &shown] { owner->removeDialogHost (shown.host); })
        .join();
    EXPECT_TRUE (shown.alive);

    EXPECT_TRUE (MessageLoop::pumpUntil ([&shown] { return ! shown.alive; }));
    EXPECT_EQ (owner->getDialogHostCount(), 0);

    // A host that is not (or no longer) the owner's is left alone.
    juce::Component stranger;
    owner->addAndMakeVisible (stranger);
    // A component that is not one of the owner's dialog hosts, and null, are both ignored.
    owner->removeDialogHost (&stranger);
    owner->removeDialogHost (nullptr);
    EXPECT_EQ (stranger.getParentComponent(), owner.get());

    MessageLoop::pumpFor (20);
    EXPECT_TRUE (log.answers.empty());
}

TEST_F (ShowModalContentTest, TheHostTicksItsContentEvery16MsWithTheClockSeamsTime)
{
    // The manual clock stands at 123456 ms, so each tick reports that time until it is advanced.
    AnimationClock::Manual clock (123456);
    auto& shown = show();
    auto& content = dynamic_cast<RecordingContent&> (*shown.host->getContent());

    ASSERT_TRUE (MessageLoop::pumpUntil ([&content] { return ! content.ticks.isEmpty(); }));
    EXPECT_EQ (content.ticks.getLast(), 123456u);

    // 123456 + 16 = 123472; waiting for a new tick rather than counting ticks keeps the check
    // independent of timer timing.
    clock.advance (16);
    const auto before = content.ticks.size();
    ASSERT_TRUE (MessageLoop::pumpUntil ([&content, before] { return content.ticks.size() > before; }));
    EXPECT_EQ (content.ticks.getLast(), 123472u);
}
