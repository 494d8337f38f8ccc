/*
 * Runs the plug-in's lifecycle and audio path. The constructor builds the parameter tree, listens
 * to the tracked parameters, creates the preset manager, loads the default preset and starts the
 * timer. prepareToPlay checks the host's rate and block size, fills unusable compare slots and
 * prepares the chain from the raw parameter values. processBlock splits oversized buffers, runs
 * the chain (or a pass-through while the state is being replaced) and feeds the meters. UI
 * requests merge into one atomic flag and reach listeners as change messages. The timer posts
 * requests raised off the message thread and decays idle meters.
 */
#include "BravikPorviscoAudioProcessor.h"

#include "BravikPorviscoAudioProcessorEditor.h"

#include "dsp/ChainLaws.h"

namespace
{
// Period of the message-thread timer that posts pending UI requests and lets idle meters decay.
constexpr int timerIntervalMs = 16;

// Highest sample rate prepareToPlay accepts; a higher one, one below 8000 Hz or a non-finite one
// becomes 44100 Hz.
constexpr double maxSampleRate = 10.0e6;

// The rate a block's meters run at before the first prepareToPlay.
constexpr double fallbackSampleRate = 44100.0;

// log(0.5) / log(990/19990) in single precision: puts 1000 Hz at the middle of 10..20000 Hz.
const float filterSkew = std::log (0.5f) / std::log (990.0f / 19990.0f);

// A linear float parameter that snaps to steps of 0.01, with version hint 0 in its ID.
std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float minimum, float maximum, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                        juce::NormalisableRange<float> (minimum, maximum, 0.01f, 1.0f),
                                                        defaultValue);
}

// A continuous frequency parameter (interval 0) over 10..20000 Hz, shaped by filterSkew.
std::unique_ptr<juce::AudioParameterFloat> makeFrequency (const char* id, const char* name, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                        juce::NormalisableRange<float> (10.0f, 20000.0f, 0.0f, filterSkew),
                                                        defaultValue);
}

// A choice parameter whose default is its first entry.
std::unique_ptr<juce::AudioParameterChoice> makeChoice (const char* id, const char* name, const juce::StringArray& choices)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 0 }, name, choices, 0);
}

// A boolean parameter whose default is off.
std::unique_ptr<juce::AudioParameterBool> makeBool (const char* id, const char* name)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 0 }, name, false);
}
} // namespace

//==============================================================================
BravikPorviscoAudioProcessor::BravikPorviscoAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterState (*this, nullptr, stateType, createParameterLayout())
{
    // Must run before any audio, because prepareToPlay and processBlock read parameters only
    // through rawParamValues.
    cacheParameterPointers();

    // Only tracked ids that exist in the layout get a listener; an id that is not in the layout is
    // skipped.
    for (const auto* id : ParameterIds::tracked)
        if (parameterState.getParameter (id) != nullptr)
            parameterState.addParameterListener (id, this);

    // The manager shares the state-change flags and the whole-state lock with this processor. It
    // reports each loaded preset through onPresetLoaded, which names the active slot and takes its
    // baseline.
    presetManager = std::make_unique<PresetManager> (
        parameterState, JucePlugin_Name, &applyingState, &ignoreParamChanges,
        [this] (const juce::String& displayName) { onPresetLoaded (displayName); },
        wholeStateLock);
    // The live state starts from the factory default preset.
    presetManager->loadFactoryPreset ("Default.kam");

    // The meters' clock starts now, so idle decay is measured from construction.
    meters.reset (nowSeconds());
    startTimer (timerIntervalMs);
}

// Listening stops first, so no parameter change calls back into a half-destroyed processor.
// Pending async updates and the timer are then dropped before the preset manager goes.
BravikPorviscoAudioProcessor::~BravikPorviscoAudioProcessor()
{
    for (const auto* id : ParameterIds::tracked)
        parameterState.removeParameterListener (id, this);

    cancelPendingUpdate();
    stopTimer();
    presetManager.reset();
}

//==============================================================================
juce::AudioProcessorValueTreeState::ParameterLayout BravikPorviscoAudioProcessor::createParameterLayout()
{
    namespace id = ParameterIds;

    // Gains span -30..30 dB with a 0 dB default; the pedal's Level knob spans -24..24 dB.
    auto general = std::make_unique<juce::AudioProcessorParameterGroup> ("general", "General", "/",
                                                                         makeBool (id::bypassOn, "Bypass"),
                                                                         makeFloat (id::inputGain, "Input", -30.0f, 30.0f, 0.0f),
                                                                         makeFloat (id::outputGain, "Output", -30.0f, 30.0f, 0.0f));

    auto pedal = std::make_unique<juce::AudioProcessorParameterGroup> ("pedal", "Pedal", "/",
                                                                       makeFloat (id::ts9DriveKnob, "Drive", 0.0f, 10.0f, 5.0f),
                                                                       makeFloat (id::ts9ToneKnob, "Tone", 0.0f, 10.0f, 5.0f),
                                                                       makeFloat (id::ts9BiteKnob, "Bite", 0.0f, 10.0f, 0.0f),
                                                                       makeFloat (id::ts9LevelKnob, "Level", -24.0f, 24.0f, 0.0f));

    // HPF starts at 10 Hz and LPF at 20000 Hz, the outer ends of their shared range.
    auto advanced = std::make_unique<juce::AudioProcessorParameterGroup> ("advanced", "Advanced", "/",
                                                                          makeChoice (id::limiterButton, "Limiter Mode", { "Off", "Safe", "Aggro" }),
                                                                          makeChoice (id::channelMode, "Channel Mode (ignored in mono)", { "Stereo", "Dual Mono" }),
                                                                          makeFrequency (id::hpfHz, "HPF", 10.0f),
                                                                          makeFrequency (id::lpfHz, "LPF", 20000.0f),
                                                                          makeChoice (id::filterButton, "Filters Placement", { "Pre Pedal", "Post Pedal" }),
                                                                          makeBool (id::wetPolarity, "Phase Flip"),
                                                                          makeFloat (id::msDelayForPhase, "Delay (ms)", 0.0f, 6.0f, 0.0f),
                                                                          makeFloat (id::globalMix, "Global Mix", 0.0f, 100.0f, 100.0f));

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // The groups are moved in, so the layout owns them.
    layout.add (std::move (general), std::move (pedal), std::move (advanced));
    return layout;
}

void BravikPorviscoAudioProcessor::cacheParameterPointers()
{
    // Index i matches ParameterIds::rawOrder[i]. An id missing from the state leaves a null
    // pointer, which readers must allow for, as processReduced does.
    for (size_t i = 0; i < rawParamValues.size(); ++i)
        rawParamValues[i] = parameterState.getRawParameterValue (ParameterIds::rawOrder[i]);
}

//==============================================================================
const juce::String BravikPorviscoAudioProcessor::getName() const { return JucePlugin_Name; }

void BravikPorviscoAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Far above any real rate, the ceiling keeps ramp lengths and float conversions in range.
    const auto rate = std::isfinite (sampleRate) && sampleRate >= 8000.0 && sampleRate <= maxSampleRate ? sampleRate : 44100.0;
    // A block size below 1 falls back to 64 samples; processBlock uses this value as its slice
    // length.
    preparedBlockSize = maximumExpectedSamplesPerBlock < 1 ? 64 : maximumExpectedSamplesPerBlock;
    // Runs before the chain is prepared; it fills unusable slots only on the first prepare.
    initialiseUnusableSlots();
    meters.reset (nowSeconds());
    // The chain gets the checked rate and a snapshot of the current parameter values.
    chain.prepare (rate, ParameterReaders::readChainSettings (rawParamValues));
}

void BravikPorviscoAudioProcessor::releaseResources() {}

void BravikPorviscoAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Denormals are flushed for the whole call, recursive slices included.
    const juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    // Before the first prepare preparedBlockSize is 0, so the slice length becomes 1. A 512-sample
    // buffer then runs as 512 one-sample calls.
    const auto pieceLength = std::max (preparedBlockSize, 1);

    // Hosts may send more than they announced: run the excess as further blocks of the prepared size.
    if (numSamples > pieceLength)
    {
        // Example: 1000 samples with a prepared size of 256 give slices starting at 0, 256, 512
        // and 768, the last one 232 long. Each slice points into the host's memory, so processing
        // stays in place, and no slice is long enough to split again.
        for (int start = 0; start < numSamples; start += pieceLength)
        {
            juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                            start, std::min (pieceLength, numSamples - start));
            processBlock (piece, midi);
        }

        return;
    }

    // At most two channels are processed; any further channels are left as they are.
    const auto numChannels = std::min (buffer.getNumChannels(), 2);

    // An empty buffer skips processing but still ends a meter block below.
    if (numSamples > 0 && numChannels > 0)
    {
        meters.setAudioRunning (isTransportRunning());
        auto* const* channels = buffer.getArrayOfWritePointers();

        // Until the chain is prepared, and while the parameter state is being replaced, audio
        // passes through with only the meters following it.
        const auto peaks = chain.isPrepared() && applyingState.load() == 0
                               ? chain.process (channels, numChannels, numSamples, ParameterReaders::readChainSettings (rawParamValues))
                               : processReduced (channels, numChannels, numSamples);

        // The input meter gets the input peak. The output meter gets the louder of the two output
        // channels. Without a prepared chain the meters run at 44100 Hz.
        meters.followBlock (peaks.input, std::max (peaks.output[0], peaks.output[1]),
                            chain.isPrepared() ? chain.getSampleRate() : fallbackSampleRate, numSamples);
    }

    meters.blockEnded (nowSeconds());
}

// With no play head or no position, audio counts as running.
bool BravikPorviscoAudioProcessor::isTransportRunning()
{
    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            return position->getIsPlaying() || position->getIsRecording();

    return true;
}

// Pass-through used when the chain cannot run: it only zeroes non-finite samples and measures
// peaks. The input peak is scaled by the input gain; output peaks are taken from the samples as
// they leave. ch is always 0 or 1 here, because numChannels is capped at 2, so it fits the
// two-entry output array.
SignalChain::Peaks BravikPorviscoAudioProcessor::processReduced (float* const* channels, int numChannels, int numSamples) noexcept
{
    const auto* rawInput = rawParamValues[ParameterIds::rawInputGain];
    // A missing input-gain parameter reads as 0 dB.
    const auto inputGain = ChainLaws::decibelsToGain (rawInput != nullptr ? rawInput->load (std::memory_order_relaxed) : 0.0f);
    SignalChain::Peaks peaks;

    for (int ch = 0; ch < numChannels; ++ch)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            auto& sample = channels[ch][i];

            // NaN or infinity would reach the meters and the host; it becomes silence instead.
            if (! std::isfinite (sample))
                sample = 0.0f;

            SignalChain::Peaks::take (peaks.input, inputGain * sample);
            SignalChain::Peaks::take (peaks.output[(size_t) ch], sample);
        }
    }

    return peaks;
}

double BravikPorviscoAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool BravikPorviscoAudioProcessor::acceptsMidi() const { return false; }
bool BravikPorviscoAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* BravikPorviscoAudioProcessor::createEditor() { return new BravikPorviscoAudioProcessorEditor (*this); }
bool BravikPorviscoAudioProcessor::hasEditor() const { return true; }

// One fixed program; choosing or renaming programs does nothing, since presets live in the preset
// manager.
int BravikPorviscoAudioProcessor::getNumPrograms() { return 1; }
int BravikPorviscoAudioProcessor::getCurrentProgram() { return 0; }
void BravikPorviscoAudioProcessor::setCurrentProgram (int) {}

// VST3 hosts see a one-entry program list, and a program without a name fails their checks.
const juce::String BravikPorviscoAudioProcessor::getProgramName (int) { return JucePlugin_Name; }

void BravikPorviscoAudioProcessor::changeProgramName (int, const juce::String&) {}

// Mono or stereo only, with the input set equal to the output; mono in with stereo out is refused.
bool BravikPorviscoAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto numOutputs = output.size();
    return (numOutputs == 1 || numOutputs == 2) && layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void BravikPorviscoAudioProcessor::requestUiUpdate() noexcept
{
    // Only the first request since the last delivery continues past here. handleAsyncUpdate clears
    // the flag, so any requests made before then merge into one update.
    if (uiUpdatePending.exchange (true))
        return;

    // Posting a message locks and wakes the message thread; off that thread the flag is
    // enough, because the timer posts whatever is pending. (JUCE's own message-thread check
    // takes a lock, so the id is compared here.)
    if (juce::Thread::getCurrentThreadId() == messageThreadId)
        triggerAsyncUpdate();
}

void BravikPorviscoAudioProcessor::handleAsyncUpdate()
{
    // Cleared before the change message is sent, so a request made after this point schedules a
    // new update instead of being lost.
    uiUpdatePending = false;
    sendChangeMessage();
}

void BravikPorviscoAudioProcessor::timerCallback()
{
    // Posts requests made off the message thread, at most one timer period late.
    if (uiUpdatePending)
        triggerAsyncUpdate();

    meters.decayIfIdle (nowSeconds());
}

double BravikPorviscoAudioProcessor::nowSeconds() noexcept
{
    // The high-resolution millisecond counter, in seconds; it is the meters' clock.
    return juce::Time::getMillisecondCounterHiRes() / 1000.0;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The JUCE wrapper calls this to create each plug-in instance; the caller owns the returned
    // object.
    return new BravikPorviscoAudioProcessor();
}
