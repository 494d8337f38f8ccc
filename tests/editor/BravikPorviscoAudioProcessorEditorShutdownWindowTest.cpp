/*
 * Checks what closing or hiding the plugin window leaves behind while animations, posted calls,
 * open dialogs, held drags and audio are all in flight. Each test works through the fixture's
 * editor, window and frame. `closeWindow()` deletes the editor and then pumps the message loop, so
 * anything posted before the deletion gets its chance to run. The `audio` member plays blocks
 * through the processor from a second thread for the whole test. Because members are destroyed
 * before the base, that thread is joined before the fixture's processor goes.
 */
#include "EditorWindowFixture.h"

#include "SyntheticMouse.h"
#include "dialog/Dialogs.h"

#include <atomic>
#include <thread>

namespace
{
// A host's audio thread: blocks of a plucked tone through the processor, at about real time.
class AudioThread
{
public:
    // The thread starts inside the member initialiser list. `thread` is declared after `stopping`
    // and `blocksPlayed`, so both atomics are built before the lambda can read them.
    explicit AudioThread (BravikPorviscoAudioProcessor& processorToPlay)
        : thread ([this, &processorToPlay] {
              juce::AudioBuffer<float> buffer (2, 512);
              juce::MidiBuffer midi;

              // `stopping` is read once per block, so after the destructor sets it the thread
              // finishes at most the current block and its sleep.
              for (int block = 0; ! stopping; ++block)
              {
                  for (int ch = 0; ch < 2; ++ch)
                      for (int i = 0; i < 512; ++i)
                          buffer.setSample (ch, i, 0.3f * std::sin (0.03f * (float) (block * 512 + i)));

                  processorToPlay.processBlock (buffer, midi);
                  ++blocksPlayed;
                  // The sleep paces the blocks so that processBlock calls keep arriving while the
                  // message thread is tearing the window down.
                  std::this_thread::sleep_for (std::chrono::milliseconds (10));
              }
          })
    {
    }

    ~AudioThread()
    {
        stopping = true;
        // The join must come before `thread` is destroyed, because destroying a joinable
        // `std::thread` calls `std::terminate`.
        thread.join();
    }

    int getBlocksPlayed() const noexcept { return blocksPlayed; }

private:
    std::atomic<bool> stopping { false };
    std::atomic<int> blocksPlayed { 0 };
    std::thread thread;
};

class EditorShutdownWindowTest : public EditorWindowFixture
{
protected:
    /** The host deletes the window, then the message loop runs on for what was still posted. */
    void closeWindow()
    {
        editor.reset();
        // The 200 ms of pumping lets every call the window posted before its deletion either run
        // or turn out to be dropped.
        MessageLoop::pumpFor (200);
    }

    void openMixingPanel()
    {
        window->pressKey (juce::KeyPress ('i'));
        // A fatal assertion here returns only from this helper, not from the test, so callers
        // carry on even when the panel failed to open.
        ASSERT_TRUE (control<juce::Component> ("advancedPanel").isVisible());
    }

    // This is declared in the derived fixture, so it is constructed after the base's processor and
    // joined before that processor is destroyed.
    AudioThread audio { processor };
};
} // namespace

TEST_F (EditorShutdownWindowTest, ClosingMidFadeWithCallsPostedLeavesNothingBehind)
{
    show();

    // The mixing panel fades out, the information panel is open with its listener on the
    // desktop, "+" flashes, a press outside the panel has posted its closing, and a processor
    // change waits for the window's update.
    openMixingPanel();
    // The mixing panel was opened just before, so this toggle click starts its fade-out.
    window->click (centreOf ("advancedToggleButton"));
    window->click (centreOf ("infoHitboxButton"));
    SyntheticMouse (*editor).press (bareBackground.toFloat());
    // The change callback is called directly with the processor as source, so a processor change
    // is pending when the window goes.
    static_cast<juce::ChangeListener&> (*editor).changeListenerCallback (&processor);

    closeWindow();
    // Once the editor is deleted, the frame must hold no leftover child such as an overlay or the
    // panel.
    EXPECT_EQ (frame.getNumChildComponents(), 0);

    // A press anywhere in the process would reach the information panel's listener, had the
    // window left it on the desktop.
    window->click ({ 200, 200 });
    // The audio thread kept running throughout, so the teardown happened with processBlock calls
    // in flight.
    EXPECT_GT (audio.getBlocksPlayed(), 0);
}

TEST_F (EditorShutdownWindowTest, AnOpenDialogGoesWithTheWindowAndNeverAnswers)
{
    show();
    std::vector<int> answers;
    KamDialog::showConfirmDialog (editor.get(), "Overwrite", "Overwrite User/Alpha?", "Overwrite", "Cancel", [&] (int result) { answers.push_back (result); });
    // The name dialog opens over the confirm dialog, so two dialogs are stacked and either
    // callback would record its result.
    KamDialog::showPresetNameDialog (editor.get(), "Save Preset", "Name", "Alpha", [&] (int result, const juce::String&) { answers.push_back (result); });

    // Return on a dialog answers a moment later, posted: the window goes first.
    ASSERT_NE (editor->getTopDialogHost(), nullptr);
    editor->getTopDialogHost()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    closeWindow();
    // Neither dialog callback may run after the window has been deleted, even though Return had
    // already been pressed.
    EXPECT_TRUE (answers.empty());
}

TEST_F (EditorShutdownWindowTest, HidingOrClosingTheWindowEndsADelayDragItsHostSawBegin)
{
    // The first pass only hides the editor and the second closes it.
    for (const auto closes : { false, true })
    {
        SCOPED_TRACE (closes ? "closed" : "hidden");

        if (editor == nullptr)
            frame.addAndMakeVisible (*(editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor)));

        show();
        openMixingPanel();
        HostRecord host (parameter ("msDelayForPhase"));
        const auto delay = centreOf ("msDelayControl");
        window->pressMouse (delay);
        // The second press lands 30 px above the first, so the delay field sees an upward drag,
        // which the host records as one gesture begin.
        window->pressMouse (delay - juce::Point<int> (0, 30));
        ASSERT_EQ (host.count ("begin"), 1);
        ASSERT_EQ (host.count ("end"), 0);

        if (closes)
            closeWindow();
        else
            editor->setVisible (false);

        // Hiding or closing on its own must end the gesture, with no mouse release needed.
        EXPECT_EQ (host.count ("end"), 1);

        // The rest of the drag goes nowhere.
        window->releaseMouse (delay - juce::Point<int> (0, 60));
        MessageLoop::pumpFor (50);
        EXPECT_EQ (host.count ("begin"), 1);
        EXPECT_EQ (host.count ("end"), 1);

        window.reset();
        // In the hidden pass the editor still exists, so it is deleted here so that the next pass
        // starts from nothing.
        editor.reset();
    }
}

TEST_F (EditorShutdownWindowTest, ClosingTheWindowUnderAHeldKnobOrSliderEndsTheGestureItsHostSawBegin)
{
    // Two of the controls sit on the pedal and one sits inside the mixing panel, which has to be
    // opened first.
    const struct
    {
        const char* control;
        const char* parameterId;
        bool inMixingPanel;
    } held[] = {
        { "driveKnob", "ts9DriveKnob", false },
        { "inputSlider", "inputGain", false },
        { "mixKnob", "globalMix", true },
    };

    for (const auto& c : held)
    {
        SCOPED_TRACE (c.control);

        if (editor == nullptr)
            frame.addAndMakeVisible (*(editor = std::make_unique<BravikPorviscoAudioProcessorEditor> (processor)));

        show();

        if (c.inMixingPanel)
        {
            openMixingPanel();
            // The clock moves on a second before the press, so a knob inside the panel is grabbed
            // after the panel's opening has had time to finish.
            step (1000);
        }

        HostRecord host (parameter (c.parameterId));
        const auto start = centreOf (c.control);
        window->pressMouse (start);
        window->pressMouse (start - juce::Point<int> (0, 20));
        ASSERT_EQ (host.count ("begin"), 1);
        ASSERT_EQ (host.count ("end"), 0);

        closeWindow();
        EXPECT_EQ (host.count ("end"), 1);

        // The rest of the drag goes nowhere.
        window->releaseMouse (start - juce::Point<int> (0, 40));
        MessageLoop::pumpFor (50);
        EXPECT_EQ (host.count ("begin"), 1);
        EXPECT_EQ (host.count ("end"), 1);

        // `closeWindow` already deleted the editor, so only the window is dropped here, and the
        // next pass rebuilds both.
        window.reset();
    }
}

TEST_F (EditorShutdownWindowTest, OpensAndClosesAgainAndAgainInAnyStateWithAudioPlaying)
{
    editor.reset();

    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE (round);
        // The editor is created through the processor, as a host does, and the unique_ptr takes
        // ownership of it.
        editor.reset (dynamic_cast<BravikPorviscoAudioProcessorEditor*> (processor.createEditorIfNeeded()));
        ASSERT_NE (editor, nullptr);
        frame.addAndMakeVisible (*editor);
        show();

        // Round % 3 selects nothing, the panel, or the panel plus a dialog, and round % 2 adds the
        // info panel. Since lcm(3, 2) = 6, the 12 rounds cover all six combinations twice; round
        // 5, for example, gets the panel, the dialog and the info panel.
        if (round % 3 >= 1)
            openMixingPanel();

        if (round % 3 == 2)
            KamDialog::showPresetNameDialog (editor.get(), "Save Preset", "Name", "Alpha", {});

        if (round % 2 == 1)
            window->click (centreOf ("infoHitboxButton"));

        MessageLoop::pumpFor (50);
        window.reset();
        closeWindow();
        // The processor must no longer report an active editor once the window has been deleted.
        EXPECT_EQ (processor.getActiveEditor(), nullptr);
    }

    EXPECT_GT (audio.getBlocksPlayed(), 0);
}
