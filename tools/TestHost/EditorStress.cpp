#include "EditorStress.h"

#include "LivePlayback.h"
#include "PluginWindow.h"

#include <atomic>
#include <iostream>
#include <thread>

namespace
{
// The rates and block sizes the conformance tools play at, odd sizes included.
constexpr double sampleRates[] = { 44100.0, 48000.0, 96000.0 };
constexpr int blockSizes[] = { 32, 100, 512, 1024 };

void pump (int ms) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

/** Sets every parameter to random values from a thread of its own, each change one gesture, as
    host automation and a tool's "parameter thread safety" check do, until destroyed. */
class ParameterChurn
{
public:
    explicit ParameterChurn (juce::AudioPluginInstance& plugin)
        : thread ([this, &plugin] {
              juce::Random random (0x5eed);

              while (! stopping)
              {
                  for (auto* parameter : plugin.getParameters())
                  {
                      // The host's own bypass would silence what the window shows.
                      if (parameter == plugin.getBypassParameter())
                          continue;

                      parameter->beginChangeGesture();
                      parameter->setValueNotifyingHost (random.nextFloat());
                      parameter->endChangeGesture();
                      ++changes;
                  }

                  std::this_thread::sleep_for (std::chrono::milliseconds (2));
              }
          })
    {
    }

    ~ParameterChurn()
    {
        stopping = true;
        thread.join();
    }

    int getChanges() const noexcept { return changes; }

private:
    std::atomic<bool> stopping { false };
    std::atomic<int> changes { 0 };
    std::thread thread;
};

struct Stress
{
    PluginTestHost& host;
    EditorStress::Report report;

    juce::AudioPluginInstance& plugin() { return host.getInstance(); }

    void check (bool ok, const juce::String& what)
    {
        if (! ok)
            report.failures.add (what);
    }

    std::unique_ptr<juce::AudioProcessorEditor> openWindow()
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin().createEditorIfNeeded());
        check (editor != nullptr, "the plug-in gave no window");

        if (editor != nullptr)
            ++report.windowsOpened;

        return editor;
    }

    /** Opened and closed again at once, painted or not, as fast as a host can. */
    void openAndCloseQuickly (int times)
    {
        for (int i = 0; i < times; ++i)
        {
            auto editor = openWindow();

            if (editor == nullptr)
                return;

            // Every other one is put on the screen first.
            if (i % 2 == 0)
            {
                const PluginWindow window (*editor, "PORVISCO");
                pump (1);
            }
        }
    }

    /** One rate and block size: the window open over playing audio and automation, a saved
        state restored behind it, and the plug-in released and prepared again under it. */
    void playWithWindowOpen (double sampleRate, int blockSize, const juce::MemoryBlock& savedState)
    {
        host.prepare (sampleRate, blockSize);
        const auto audio = LivePlayback::pluckedNotes (sampleRate);
        auto editor = openWindow();

        if (editor == nullptr)
            return;

        const PluginWindow window (*editor, "PORVISCO");

        {
            const LivePlayback playback (plugin(), audio, sampleRate, blockSize);
            const ParameterChurn churn (plugin());
            pump (150);

            for (int i = 0; i < 3; ++i)
            {
                host.restoreState (savedState);
                ++report.stateRestores;
                pump (40);
            }

            report.blocksPlayed += playback.getBlocksPlayed();
            report.parameterChanges += churn.getChanges();
        }

        // Stopped, released and prepared again with the window open, as a host does on a change
        // of its audio device; then playing once more.
        plugin().releaseResources();
        pump (20);
        host.prepare (sampleRate, blockSize);
        const LivePlayback playback (plugin(), audio, sampleRate, blockSize);
        pump (60);
        report.blocksPlayed += playback.getBlocksPlayed();
    }

    /** A state saved, the parameters moved, the state restored with the window open: every
        parameter comes back (bypass excepted: restoring a project never changes it). */
    void restoreWithWindowOpen()
    {
        auto editor = openWindow();

        if (editor == nullptr)
            return;

        const PluginWindow window (*editor, "PORVISCO");
        // The host keeps the raw values it set (a random float for a switch, say) until the plug-in
        // reports back: a value counts as back when it is, or when the plug-in writes it the same.
        const auto saved = host.saveState();
        std::vector<std::pair<float, juce::String>> before;

        for (auto* parameter : plugin().getParameters())
            before.emplace_back (parameter->getValue(), parameter->getCurrentValueAsText());

        {
            const ParameterChurn churn (plugin());
            pump (50);
        }

        // JUCE's VST3 hosting hands the last changes to the plug-in's controller on a timer of
        // its own: they land before the restore, as they would in a host.
        pump (100);
        host.restoreState (saved);
        ++report.stateRestores;
        pump (50);

        for (auto* parameter : plugin().getParameters())
        {
            const auto& [value, text] = before[(size_t) parameter->getParameterIndex()];

            if (parameter != plugin().getBypassParameter() && parameter != host.findParameter ("bypassOn"))
                check (std::abs (parameter->getValue() - value) < 1.0e-4f || parameter->getCurrentValueAsText() == text,
                       "restoring a saved state with the window open did not bring back " + parameter->getName (64) + " (" + text + ", now " + parameter->getCurrentValueAsText() + ")");
        }
    }

    void checkStillWorking()
    {
        check (plugin().getActiveEditor() == nullptr, "a window is left behind");

        juce::AudioBuffer<float> audio = LivePlayback::pluckedNotes (48000.0);
        host.prepare (48000.0, 512);
        host.render (audio, { 512 });
        bool finite = true;

        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                finite = finite && std::isfinite (audio.getSample (ch, i));

        check (finite, "the audio after the stress is not finite");
    }
};
} // namespace

EditorStress::Report EditorStress::run (PluginTestHost& host, int rounds)
{
    Stress stress { host, {} };
    const auto say = [] (const juce::String& line) { std::cout << line << std::endl; };

    host.setChannels (2);
    host.prepare (48000.0, 512);
    const auto savedState = host.saveState();

    say ("opening and closing the window quickly");
    stress.openAndCloseQuickly (10 * rounds);

    for (auto sampleRate : sampleRates)
        for (auto blockSize : blockSizes)
        {
            say ("window open at " + juce::String (sampleRate, 0) + " Hz, blocks of " + juce::String (blockSize));
            stress.playWithWindowOpen (sampleRate, blockSize, savedState);
        }

    say ("state restored with the window open");

    for (int i = 0; i < rounds; ++i)
        stress.restoreWithWindowOpen();

    stress.checkStillWorking();
    return stress.report;
}
