#include "BravikPorviscoAudioProcessor.h"
#include "HostStateChunk.h"
#include "UntrustedXml.h"

#include "SlotStateBlock.h"
#include "dsp/ChainTargets.h"
#include "dsp/MeterCurve.h"

namespace
{
constexpr int timerIntervalMs = 16;

int clampSlot (int slot) noexcept
{
    return juce::jlimit (0, 1, slot);
}

// The movable filter pair is not run on a side of the pedal whose share of the crossfade is below this.
constexpr float activeAmount = 0.000001f;

// Far above any real signal (+120 dBFS), low enough that no filter state in front of the
// clipper can overflow to infinity when a host sends absurd (finite) sample values.
constexpr float wetInputLimit = 1.0e6f;

constexpr double maxSampleRate = 10.0e6;

// The rate a block runs at before the first prepareToPlay.
constexpr double fallbackSampleRate = 44100.0;

void resetSmoother (juce::SmoothedValue<float>& smoother, int rampLength, float value)
{
    smoother.reset (rampLength);
    smoother.setCurrentAndTargetValue (value);
}

void takePeak (float& peak, float value) noexcept
{
    const auto magnitude = std::abs (value);

    if (std::isfinite (magnitude) && magnitude > peak)
        peak = magnitude;
}

float crossfade (float from, float to, float amount) noexcept
{
    return from + (to - from) * amount;
}

// log(0.5) / log(990/19990) in single precision: puts 1000 Hz at the middle of 10..20000 Hz.
const float filterSkew = std::log (0.5f) / std::log (990.0f / 19990.0f);

std::unique_ptr<juce::AudioParameterFloat> makeFloat (const char* id, const char* name, float minimum, float maximum, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                        juce::NormalisableRange<float> (minimum, maximum, 0.01f, 1.0f),
                                                        defaultValue);
}

std::unique_ptr<juce::AudioParameterFloat> makeFrequency (const char* id, const char* name, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                        juce::NormalisableRange<float> (10.0f, 20000.0f, 0.0f, filterSkew),
                                                        defaultValue);
}

std::unique_ptr<juce::AudioParameterChoice> makeChoice (const char* id, const char* name, const juce::StringArray& choices)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 0 }, name, choices, 0);
}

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
    cacheParameterPointers();
    registerTrackedParameters();

    presetManager = std::make_unique<PresetManager> (
        parameterState, JucePlugin_Name, &applyingState, &ignoreParamChanges,
        [this] (const juce::String& displayName)
        { onPresetLoaded (displayName); },
        wholeStateLock);
    presetManager->loadFactoryPreset ("Default.kam");

    lastBlockTime = nowSeconds();
    lastTimerTime = lastBlockTime.load();
    startTimer (timerIntervalMs);
}

BravikPorviscoAudioProcessor::~BravikPorviscoAudioProcessor()
{
    for (auto& id : trackedParamIds)
        if (id.isNotEmpty())
            parameterState.removeParameterListener (id, this);

    cancelPendingUpdate();
    stopTimer();
    presetManager.reset();
}

//==============================================================================
juce::AudioProcessorValueTreeState::ParameterLayout BravikPorviscoAudioProcessor::createParameterLayout()
{
    namespace id = ParameterIds;

    auto general = std::make_unique<juce::AudioProcessorParameterGroup> ("general", "General", "/",
                                                                         makeBool (id::bypassOn, "Bypass"),
                                                                         makeFloat (id::inputGain, "Input", -30.0f, 30.0f, 0.0f),
                                                                         makeFloat (id::outputGain, "Output", -30.0f, 30.0f, 0.0f));

    auto pedal = std::make_unique<juce::AudioProcessorParameterGroup> ("pedal", "Pedal", "/",
                                                                       makeFloat (id::ts9DriveKnob, "Drive", 0.0f, 10.0f, 5.0f),
                                                                       makeFloat (id::ts9ToneKnob, "Tone", 0.0f, 10.0f, 5.0f),
                                                                       makeFloat (id::ts9BiteKnob, "Bite", 0.0f, 10.0f, 0.0f),
                                                                       makeFloat (id::ts9LevelKnob, "Level", -24.0f, 24.0f, 0.0f));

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
    layout.add (std::move (general), std::move (pedal), std::move (advanced));
    return layout;
}

void BravikPorviscoAudioProcessor::cacheParameterPointers()
{
    for (size_t i = 0; i < rawParamValues.size(); ++i)
        rawParamValues[i] = parameterState.getRawParameterValue (ParameterIds::rawOrder[i]);
}

void BravikPorviscoAudioProcessor::registerTrackedParameters()
{
    for (size_t i = 0; i < trackedParamIds.size(); ++i)
    {
        trackedParamIds[i] = ParameterIds::tracked[i];
        trackedParams[i] = parameterState.getParameter (trackedParamIds[i]);
        trackedResolutions[i] = DirtyComparison::resolutionFor (trackedParamIds[i]);

        if (trackedParams[i] != nullptr)
            parameterState.addParameterListener (trackedParamIds[i], this);
    }
}

//==============================================================================
const juce::String BravikPorviscoAudioProcessor::getName() const { return JucePlugin_Name; }

void BravikPorviscoAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Far above any real rate, the ceiling keeps ramp lengths and float conversions in range.
    const auto rate = std::isfinite (sampleRate) && sampleRate >= 8000.0 && sampleRate <= maxSampleRate ? sampleRate : 44100.0;
    preparedBlockSize = maximumExpectedSamplesPerBlock < 1 ? 64 : maximumExpectedSamplesPerBlock;
    initialiseEmptySlots();

    for (size_t i = 0; i < meterPosition.size(); ++i)
    {
        meterPosition[i] = 0.0f;
        meterPeak[i] = 0.0f;
    }

    lastBlockTime = nowSeconds();
    lastTimerTime = lastBlockTime.load();

    prepareChain (rate);
}

void BravikPorviscoAudioProcessor::prepareChain (double sampleRate)
{
    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) preparedBlockSize, 2 };
    const auto ramps = ChainLaws::rampLengthsFor (sampleRate);
    maxDelaySamples = ChainLaws::maxDelaySamplesFor (sampleRate);
    const auto targets = ChainTargets::read (rawParamValues, (float) sampleRate, maxDelaySamples);

    compressor.reset (sampleRate);
    dualMonoActive = targets.dualMono ? 1 : 0;
    PedalFilterBank::assignFilterPairCoefficients (filterPairs, sampleRate);

    using FilterType = juce::dsp::StateVariableTPTFilterType;

    for (auto [filter, type, cutoff] : { std::tuple (&preHighPass, FilterType::highpass, targets.hpf),
                                         std::tuple (&postHighPass, FilterType::highpass, targets.hpf),
                                         std::tuple (&preLowPass, FilterType::lowpass, targets.lpf),
                                         std::tuple (&postLowPass, FilterType::lowpass, targets.lpf) })
    {
        filter->prepare (spec);
        filter->setType (type);
        filter->setResonance (1.0f / std::sqrt (2.0f));
        filter->setCutoffFrequency (cutoff);
        filter->reset();
    }

    resetSmoother (hpfSmoother, ramps.a, targets.hpf);
    resetSmoother (lpfSmoother, ramps.a, targets.lpf);
    resetSmoother (placementSmoother, ramps.a, targets.placement);

    limiter.reset (sampleRate, targets.limiterMode);

    resetSmoother (driveSmoother, ramps.b, targets.drive);
    resetSmoother (toneSmoother, ramps.b, targets.tone);
    resetSmoother (biteSmoother, ramps.b, targets.bite);
    resetSmoother (levelSmoother, ramps.b, targets.level);
    resetSmoother (inputGainSmoother, ramps.b, targets.inputGain);
    resetSmoother (outputGainSmoother, ramps.b, targets.outputGain);
    resetSmoother (mixSmoother, ramps.b, targets.mix);
    resetSmoother (wetEnableSmoother, ramps.b, targets.wetEnable);
    resetSmoother (polaritySmoother, ramps.p, targets.polarity);

    delayLine.setMaximumDelayInSamples (maxDelaySamples + 8);
    delayLine.prepare (spec);
    delayLine.reset();
    resetSmoother (delaySmoother, ramps.d, targets.delay);

    preparedSampleRate = sampleRate;
}

void BravikPorviscoAudioProcessor::releaseResources() {}

//==============================================================================
/** The values one sample frame of the chain runs with. */
struct BravikPorviscoAudioProcessor::FrameValues
{
    float inputGain, outputGain, wetFactor, polarity, delay, levelFactor;
    float brightAmount, darkAmount, biteAmount;
    float preAmount, placement, drive;
    bool preActive, postActive, linked;

    FrameValues (float inputGainToUse, float outputGainToUse, float mix, float wetEnable, float placementToUse,
                 float polarityToUse, float delaySamples, int delayLimit, float level, float makeUp,
                 float tone, float bite, float driveGain, bool linkedToUse) noexcept
        : inputGain (inputGainToUse),
          outputGain (outputGainToUse),
          wetFactor (wetEnable * mix),
          polarity (polarityToUse),
          delay (ChainLaws::limitDelay (delaySamples, delayLimit)),
          levelFactor (level * makeUp),
          brightAmount (std::clamp (ChainLaws::knobToShelfDb (tone) * 0.125f, 0.0f, 1.0f)),
          darkAmount (std::clamp (-ChainLaws::knobToShelfDb (tone) * 0.125f, 0.0f, 1.0f)),
          biteAmount (std::clamp (bite * 0.1f, 0.0f, 1.0f)),
          preAmount (1.0f - placementToUse),
          placement (placementToUse),
          drive (std::max (driveGain, 1.0f)),
          preActive (preAmount > activeAmount),
          postActive (placementToUse > activeAmount),
          linked (linkedToUse)
    {
    }
};

struct BravikPorviscoAudioProcessor::BlockPeaks
{
    float input = 0.0f;
    std::array<float, 2> output {};
};

void BravikPorviscoAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto pieceLength = std::max (preparedBlockSize, 1);

    // Hosts may send more than they announced: run the excess as further blocks of the prepared size.
    if (numSamples > pieceLength)
    {
        for (int start = 0; start < numSamples; start += pieceLength)
        {
            juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(),
                                            start, std::min (pieceLength, numSamples - start));
            processBlock (piece, midi);
        }

        return;
    }

    const auto numChannels = std::min (buffer.getNumChannels(), 2);

    if (numSamples > 0 && numChannels > 0)
    {
        updateAudioRunning();

        auto* const* channels = buffer.getArrayOfWritePointers();
        BlockPeaks peaks;

        // Until the chain is prepared, and while the parameter state is being replaced, audio
        // passes through with only the meters following it.
        if (preparedSampleRate <= 0.0 || applyingState.load() > 0)
            processReduced (channels, numChannels, numSamples, peaks);
        else
            processChain (channels, numChannels, numSamples, peaks);

        const auto blockRate = preparedSampleRate > 0.0 ? preparedSampleRate : fallbackSampleRate;
        MeterCurve::followMeterPeak (meterPeak[0], meterPosition[0], peaks.input, blockRate, numSamples);
        MeterCurve::followMeterPeak (meterPeak[1], meterPosition[1], std::max (peaks.output[0], peaks.output[1]), blockRate, numSamples);
    }

    lastBlockTime = nowSeconds();
}

void BravikPorviscoAudioProcessor::updateAudioRunning()
{
    auto running = true;

    if (auto* hostPlayHead = getPlayHead())
        if (const auto position = hostPlayHead->getPosition())
            running = position->getIsPlaying() || position->getIsRecording();

    audioRunning.store (running, std::memory_order_relaxed);
}

void BravikPorviscoAudioProcessor::processReduced (float* const* channels, int numChannels, int numSamples, BlockPeaks& peaks) noexcept
{
    const auto* rawInput = rawParamValues[ParameterIds::rawInputGain];
    const auto inputGain = ChainLaws::decibelsToGain (rawInput != nullptr ? rawInput->load (std::memory_order_relaxed) : 0.0f);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            auto& sample = channels[ch][i];

            if (! std::isfinite (sample))
                sample = 0.0f;

            takePeak (peaks.input, inputGain * sample);
            takePeak (peaks.output[(size_t) ch], sample);
        }
    }
}

void BravikPorviscoAudioProcessor::processChain (float* const* channels, int numChannels, int numSamples, BlockPeaks& peaks) noexcept
{
    const auto targets = ChainTargets::read (rawParamValues, (float) preparedSampleRate, maxDelaySamples);

    wetEnableSmoother.setTargetValue (targets.wetEnable);
    inputGainSmoother.setTargetValue (targets.inputGain);
    outputGainSmoother.setTargetValue (targets.outputGain);
    mixSmoother.setTargetValue (targets.mix);

    limiter.setMode (preparedSampleRate, targets.limiterMode);

    const auto dualMono = numChannels == 2 && targets.dualMono;

    if (numChannels == 2 && (dualMono ? 1 : 0) != dualMonoActive)
    {
        compressor.handOver (dualMono);
        limiter.handOver (dualMono);
        dualMonoActive = dualMono ? 1 : 0;
    }

    toneSmoother.setTargetValue (targets.tone);
    biteSmoother.setTargetValue (targets.bite);
    levelSmoother.setTargetValue (targets.level);
    placementSmoother.setTargetValue (targets.placement);
    polaritySmoother.setTargetValue (targets.polarity);
    hpfSmoother.setTargetValue (targets.hpf);
    lpfSmoother.setTargetValue (targets.lpf);
    delaySmoother.setTargetValue (targets.delay);
    driveSmoother.setTargetValue (targets.drive);

    compressor.setDrive (targets.driveUnit);

    // Taken from the drive the knob asks for, not the ramping one, and held for the whole block.
    const auto makeUp = ChainLaws::pedalMakeUpGain (targets.drive, targets.driveUnit);

    if (isAnySmootherRamping())
        processRamping (channels, numChannels, numSamples, makeUp, peaks);
    else
        processConstant (channels, numChannels, numSamples, makeUp, peaks);
}

bool BravikPorviscoAudioProcessor::isAnySmootherRamping() const noexcept
{
    for (auto* smoother : { &hpfSmoother, &lpfSmoother, &placementSmoother, &driveSmoother, &toneSmoother,
                            &biteSmoother, &levelSmoother, &inputGainSmoother, &outputGainSmoother, &mixSmoother,
                            &wetEnableSmoother, &polaritySmoother, &delaySmoother })
        if (smoother->isSmoothing())
            return true;

    return false;
}

void BravikPorviscoAudioProcessor::setMovableCutoffs (float highPassHz, float lowPassHz) noexcept
{
    preHighPass.setCutoffFrequency (highPassHz);
    postHighPass.setCutoffFrequency (highPassHz);
    preLowPass.setCutoffFrequency (lowPassHz);
    postLowPass.setCutoffFrequency (lowPassHz);
}

void BravikPorviscoAudioProcessor::processConstant (float* const* channels, int numChannels, int numSamples, float makeUp, BlockPeaks& peaks) noexcept
{
    const FrameValues values (inputGainSmoother.getCurrentValue(), outputGainSmoother.getCurrentValue(),
                              mixSmoother.getCurrentValue(), wetEnableSmoother.getCurrentValue(),
                              placementSmoother.getCurrentValue(), polaritySmoother.getCurrentValue(),
                              delaySmoother.getCurrentValue(), maxDelaySamples, levelSmoother.getCurrentValue(), makeUp,
                              toneSmoother.getCurrentValue(), biteSmoother.getCurrentValue(),
                              driveSmoother.getCurrentValue(), dualMonoActive == 0 && numChannels == 2);

    setMovableCutoffs (hpfSmoother.getCurrentValue(), lpfSmoother.getCurrentValue());

    for (int i = 0; i < numSamples; ++i)
        processFrame (channels, numChannels, i, values, peaks);
}

void BravikPorviscoAudioProcessor::processRamping (float* const* channels, int numChannels, int numSamples, float makeUp, BlockPeaks& peaks) noexcept
{
    const auto linked = dualMonoActive == 0 && numChannels == 2;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto inputGain = inputGainSmoother.getNextValue();
        const auto outputGain = outputGainSmoother.getNextValue();
        const auto mix = mixSmoother.getNextValue();
        const auto wetEnable = wetEnableSmoother.getNextValue();
        const auto placement = placementSmoother.getNextValue();
        const auto polarity = polaritySmoother.getNextValue();
        const auto delay = delaySmoother.getNextValue();
        const auto level = levelSmoother.getNextValue();
        const auto tone = toneSmoother.getNextValue();
        const auto bite = biteSmoother.getNextValue();

        const auto highPass = hpfSmoother.getNextValue();
        const auto lowPass = lpfSmoother.getNextValue();
        setMovableCutoffs (highPass, lowPass);

        const FrameValues values (inputGain, outputGain, mix, wetEnable, placement, polarity, delay, maxDelaySamples,
                                  level, makeUp, tone, bite, driveSmoother.getNextValue(), linked);

        processFrame (channels, numChannels, i, values, peaks);
    }
}

void BravikPorviscoAudioProcessor::processFrame (float* const* channels, int numChannels, int index, const FrameValues& v, BlockPeaks& peaks) noexcept
{
    using namespace PedalFilterBank;

    std::array<float, 2> dry {}, s {};

    const auto pair = [this] (Pair p, int ch, float x)
    { return filterPairs[(size_t) p][(size_t) ch].processSample (x); };

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const auto input = channels[ch][index];
        dry[(size_t) ch] = std::isfinite (input) ? input : 0.0f;
        takePeak (peaks.input, v.inputGain * dry[(size_t) ch]);

        auto x = std::clamp (v.inputGain * dry[(size_t) ch], -wetInputLimit, wetInputLimit);

        if (v.preActive)
            x = crossfade (x, preLowPass.processSample (ch, preHighPass.processSample (ch, x)), v.preAmount);

        x = pair (inputHighPass, ch, x);
        x = crossfade (pair (biteFlatPre, ch, x), pair (biteBoostPre, ch, x), v.biteAmount);
        s[(size_t) ch] = x;
    }

    compressor.process (s[0], s[1], numChannels > 1, v.linked);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto x = std::tanh (v.drive * s[(size_t) ch]);
        x = pair (clipperMidPeak, ch, pair (clipperLowShelf, ch, pair (clipperHighPass, ch, x)));
        x = crossfade (pair (biteFlatPost, ch, x), pair (biteBoostPost, ch, x), v.biteAmount);

        const auto flat = pair (toneFlatHigh, ch, pair (toneFlatLow, ch, x));
        const auto bright = pair (toneBrightHigh, ch, pair (toneBrightLow, ch, x));
        const auto dark = pair (toneDarkHigh, ch, pair (toneDarkLow, ch, x));
        x = flat + (bright - flat) * v.brightAmount + (dark - flat) * v.darkAmount;

        x = pair (outputLowPass, ch, x) * v.levelFactor;

        if (v.postActive)
            x = crossfade (x, postLowPass.processSample (ch, postHighPass.processSample (ch, x)), v.placement);

        s[(size_t) ch] = x * v.outputGain;
    }

    limiter.process (s[0], s[1], numChannels > 1, v.linked);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        delayLine.pushSample (ch, s[(size_t) ch]);
        const auto wet = delayLine.popSample (ch, v.delay) * v.polarity;
        const auto output = crossfade (dry[(size_t) ch], wet, v.wetFactor);
        channels[ch][index] = output;
        takePeak (peaks.output[(size_t) ch], output);
    }
}

double BravikPorviscoAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool BravikPorviscoAudioProcessor::acceptsMidi() const { return false; }
bool BravikPorviscoAudioProcessor::producesMidi() const { return false; }

// The window arrives with the editor; until then hosts show their generic parameter view.
juce::AudioProcessorEditor* BravikPorviscoAudioProcessor::createEditor() { return nullptr; }
bool BravikPorviscoAudioProcessor::hasEditor() const { return false; }

int BravikPorviscoAudioProcessor::getNumPrograms() { return 1; }
int BravikPorviscoAudioProcessor::getCurrentProgram() { return 0; }
void BravikPorviscoAudioProcessor::setCurrentProgram (int) {}

// VST3 hosts see a one-entry program list, and a program without a name fails their checks.
const juce::String BravikPorviscoAudioProcessor::getProgramName (int) { return JucePlugin_Name; }

void BravikPorviscoAudioProcessor::changeProgramName (int, const juce::String&) {}

//==============================================================================
void BravikPorviscoAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // An exception must never reach the host; the destination then stays as it was.
    try
    {
        saveHostState (destData);
    }
    catch (...)
    {
    }
}

void BravikPorviscoAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    try
    {
        restoreHostState (data, sizeInBytes);
    }
    catch (...)
    {
    }
}

void BravikPorviscoAudioProcessor::saveHostState (juce::MemoryBlock& destData)
{
    namespace chunk = HostStateChunk;
    const juce::ScopedLock sl (wholeStateLock);

    juce::XmlElement root (chunk::rootTag);
    const auto active = getActiveSlot();
    root.setAttribute ("isStateA", active == 0 ? 1 : 0);
    root.setAttribute ("uiShortcutsEnabled", uiShortcutsEnabled ? 1 : 0);

    juce::MemoryBlock live;
    captureStateBlock (live);
    std::array<juce::MemoryBlock, 2> blocks;

    {
        const juce::SpinLock::ScopedLockType lock (slotBlockLock);

        if (! live.isEmpty()) // a failed capture must not wipe the slot it was meant to refresh
            slotStateBlock[(size_t) active] = live;

        blocks = slotStateBlock;
    }

    juce::String nameOfA, nameOfB;
    getSlotPresetNames (nameOfA, nameOfB);
    root.setAttribute ("slotPresetA", nameOfA);
    root.setAttribute ("slotPresetB", nameOfB);
    root.setAttribute ("slotDirtyA", slotDirty[0] ? 1 : 0);
    root.setAttribute ("slotDirtyB", slotDirty[1] ? 1 : 0);
    root.setAttribute ("slotHasBaselineA", slotHasBaseline[0] ? 1 : 0);
    root.setAttribute ("slotHasBaselineB", slotHasBaseline[1] ? 1 : 0);
    root.setAttribute ("slotBaselineA01", formatSlotBaseline (0));
    root.setAttribute ("slotBaselineB01", formatSlotBaseline (1));

    for (size_t slot = 0; slot < blocks.size(); ++slot)
        root.createNewChildElement (chunk::slotTags[slot])->addTextElement (blocks[slot].toBase64Encoding());

    root.setAttribute ("pluginVersion", JucePlugin_VersionString);
    copyXmlToBinary (root, destData);
}

void BravikPorviscoAudioProcessor::restoreHostState (const void* data, int sizeInBytes)
{
    namespace chunk = HostStateChunk;

    if (data == nullptr || sizeInBytes < 1 || sizeInBytes > chunk::maxChunkSize)
        return;

    const auto xml = UntrustedXml::fromBinary (data, sizeInBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (chunk::rootTag))
        return;

    std::array<juce::MemoryBlock, 2> blocks;

    for (size_t slot = 0; slot < blocks.size(); ++slot)
    {
        if (const auto* element = xml->getChildByName (chunk::slotTags[slot]))
            blocks[slot] = chunk::decodeStateBlock (element->getAllSubText());

        chunk::sanitizeStateBlock (blocks[slot]);
    }

    const auto preferred = xml->getBoolAttribute ("isStateA", true) ? 0 : 1;
    const auto active = isValidStateBlock (blocks[(size_t) preferred]) ? preferred : 1 - preferred;

    // A chunk of which no slot applies would only wipe what the slots hold now.
    if (! isValidStateBlock (blocks[(size_t) active]))
        return;

    const juce::ScopedLock sl (wholeStateLock);

    {
        // Until isStateA names the restored slot, a change on another thread would be judged
        // against the restored flags and baseline of the wrong slot.
        const ScopedStateChange restoring (nullptr, &ignoreParamChanges);

        setSlotPresetNames (xml->getStringAttribute ("slotPresetA", unnamedSlotName),
                            xml->getStringAttribute ("slotPresetB", unnamedSlotName));
        uiShortcutsEnabled = xml->getIntAttribute ("uiShortcutsEnabled", 1) != 0;
        slotDirty[0] = xml->getIntAttribute ("slotDirtyA") != 0;
        slotDirty[1] = xml->getIntAttribute ("slotDirtyB") != 0;
        slotHasBaseline[0] = xml->getIntAttribute ("slotHasBaselineA") != 0;
        slotHasBaseline[1] = xml->getIntAttribute ("slotHasBaselineB") != 0;
        parseSlotBaseline (0, xml->getStringAttribute ("slotBaselineA01"));
        parseSlotBaseline (1, xml->getStringAttribute ("slotBaselineB01"));

        {
            const juce::SpinLock::ScopedLockType lock (slotBlockLock);
            slotStateBlock = blocks;
        }

        if (! applyStateBlock (blocks[(size_t) active]))
            return;

        isStateA = active == 0;
    }

    // A chunk saved before the first prepare has an empty inactive slot (and a broken one is as
    // good as empty); once the slots are initialised nothing else would fill it, and switching
    // to it would fail.
    if (slotsInitialised && ! isValidStateBlock (blocks[(size_t) (1 - active)]))
    {
        juce::MemoryBlock live;
        captureStateBlock (live);
        const juce::SpinLock::ScopedLockType lock (slotBlockLock);
        slotStateBlock[(size_t) (1 - active)] = live;
    }

    ensureSlotBaseline (active);
    updateSlotDirty (active);
    dirtyCheckSuppressedUntil.close();
    requestUiUpdate();
}

juce::String BravikPorviscoAudioProcessor::formatSlotBaseline (int slot) const
{
    HostStateChunk::Baseline values;
    const auto& stored = slotBaseline[(size_t) clampSlot (slot)];
    std::copy (stored.begin(), stored.end(), values.begin());
    return HostStateChunk::formatBaseline (values);
}

void BravikPorviscoAudioProcessor::parseSlotBaseline (int slot, const juce::String& list)
{
    const auto values = HostStateChunk::parseBaseline (list);
    std::copy (values.begin(), values.end(), slotBaseline[(size_t) clampSlot (slot)].begin());
}

bool BravikPorviscoAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto numOutputs = output.size();
    return (numOutputs == 1 || numOutputs == 2) && layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void BravikPorviscoAudioProcessor::requestUiUpdate() noexcept
{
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
    uiUpdatePending = false;
    sendChangeMessage();
}

void BravikPorviscoAudioProcessor::timerCallback()
{
    if (uiUpdatePending)
        triggerAsyncUpdate();

    decayMetersIfIdle (nowSeconds());
}

void BravikPorviscoAudioProcessor::decayMetersIfIdle (double now) noexcept
{
    const auto sinceLastBlock = now - lastBlockTime.load();

    if (sinceLastBlock >= 0.2)
        audioRunning = false;

    // Blocks are arriving: processBlock moves the meters.
    if (sinceLastBlock < 0.05)
    {
        lastTimerTime = now;
        return;
    }

    const auto previous = lastTimerTime.load();
    const auto elapsed = std::clamp (previous > 0.0 ? now - previous : 1.0 / 60.0, 0.0, 0.15);
    lastTimerTime = now;

    const auto fall = (float) std::exp (-elapsed / 0.15);

    for (size_t i = 0; i < meterPeak.size(); ++i)
    {
        const auto peak = meterPeak[i].load() * fall;
        meterPeak[i] = peak;
        meterPosition[i] = MeterCurve::gainToMeterPosition (peak);
    }

    if (meterPeak[0].load() < 0.00001f && meterPeak[1].load() < 0.00001f)
    {
        for (size_t i = 0; i < meterPeak.size(); ++i)
        {
            meterPeak[i] = 0.0f;
            meterPosition[i] = 0.0f;
        }
    }
}

double BravikPorviscoAudioProcessor::nowSeconds() noexcept
{
    return juce::Time::getMillisecondCounterHiRes() / 1000.0;
}

//==============================================================================
namespace
{
const juce::Identifier& liveStateType()
{
    static const juce::Identifier type (BravikPorviscoAudioProcessor::stateType);
    return type;
}
} // namespace

void BravikPorviscoAudioProcessor::switchToA() { switchToSlot (0); }
void BravikPorviscoAudioProcessor::switchToB() { switchToSlot (1); }

void BravikPorviscoAudioProcessor::switchToSlot (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);
    const auto previous = getActiveSlot();

    if (slot == previous)
        return;

    juce::MemoryBlock live, target;
    captureStateBlock (live);

    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);

        // A failed capture keeps the last good block rather than losing the slot.
        if (! live.isEmpty())
            slotStateBlock[(size_t) previous] = std::move (live);

        target = slotStateBlock[(size_t) slot];
    }

    {
        // Until the active slot has flipped, a change on another thread would be judged
        // against the slot being left.
        const ScopedStateChange flipping (nullptr, &ignoreParamChanges);

        if (! applyStateBlock (target))
            return;

        isStateA = (slot == 0);
    }

    ensureSlotBaseline (slot);
    updateSlotDirty (slot);
    dirtyCheckSuppressedUntil.close();
    requestUiUpdate();
}

bool BravikPorviscoAudioProcessor::copySlot (int fromSlot, int toSlot)
{
    fromSlot = clampSlot (fromSlot);
    toSlot = clampSlot (toSlot);

    if (fromSlot == toSlot)
        return true;

    const juce::ScopedLock sl (wholeStateLock);
    juce::MemoryBlock block;

    if (! getSlotBlock (fromSlot, block))
        return false;

    std::vector<float> baseline;

    for (const auto& value : slotBaseline[(size_t) fromSlot])
        baseline.push_back (value);

    juce::String names[2];
    getSlotPresetNames (names[0], names[1]);
    const bool dirty = slotDirty[(size_t) fromSlot];
    const bool hasBaseline = slotHasBaseline[(size_t) fromSlot];

    if (! storeSlotBlock (toSlot, block))
        return false;

    setSlotMeta (toSlot, names[fromSlot].trim(), dirty, hasBaseline, baseline);
    return true;
}

bool BravikPorviscoAudioProcessor::resetSlotToDefault (int slot)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    auto tree = parameterState.copyState();
    SlotStateBlock::resetTreeToDefaults (tree, parameterState);
    SlotStateBlock::stripSessionProperties (tree);

    juce::MemoryBlock block;

    if (! SlotStateBlock::encode (tree, block))
        return false;

    std::vector<float> defaults;

    for (const auto* parameter : trackedParams)
        defaults.push_back (parameter != nullptr ? juce::jlimit (0.0f, 1.0f, parameter->getDefaultValue()) : 0.0f);

    if (! storeSlotBlock (slot, block))
        return false;

    setSlotMeta (slot, unnamedSlotName, false, true, defaults);
    return true;
}

bool BravikPorviscoAudioProcessor::storeSlotBlock (int slot, const juce::MemoryBlock& block)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    auto tree = SlotStateBlock::decode (block, liveStateType());

    if (! tree.isValid())
        return false;

    SlotStateBlock::stripSessionProperties (tree);
    SlotStateBlock::replaceNonFiniteValues (tree, parameterState);

    juce::MemoryBlock stripped;

    if (! SlotStateBlock::encode (tree, stripped))
        return false;

    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);
        slotStateBlock[(size_t) slot] = stripped;
    }

    if (slot == getActiveSlot())
        return applyStateBlock (stripped);

    requestUiUpdate();
    return true;
}

void BravikPorviscoAudioProcessor::setSlotMeta (int slot, const juce::String& name, bool dirty, bool hasBaseline, const std::vector<float>& baseline)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    setSlotPresetName (slot, name);

    auto& values = slotBaseline[(size_t) slot];

    for (size_t i = 0; i < values.size(); ++i)
        values[i] = i < baseline.size() ? juce::jlimit (0.0f, 1.0f, baseline[i]) : 0.0f;

    slotHasBaseline[(size_t) slot] = hasBaseline;
    slotDirty[(size_t) slot] = hasBaseline && dirty;
    requestUiUpdate();
}

bool BravikPorviscoAudioProcessor::getSlotBlock (int slot, juce::MemoryBlock& block)
{
    slot = clampSlot (slot);
    const juce::ScopedLock sl (wholeStateLock);

    if (slot == getActiveSlot())
    {
        captureStateBlock (block);
    }
    else
    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);
        block = slotStateBlock[(size_t) slot];
    }

    return isValidStateBlock (block);
}

bool BravikPorviscoAudioProcessor::getSlotStateTree (int slot, juce::ValueTree& tree)
{
    tree = {};
    juce::MemoryBlock block;

    if (! getSlotBlock (slot, block))
        return false;

    auto decoded = SlotStateBlock::decode (block, liveStateType());

    if (! decoded.isValid())
        return false;

    SlotStateBlock::stripSessionProperties (decoded);
    tree = decoded;
    return true;
}

bool BravikPorviscoAudioProcessor::isValidStateBlock (const juce::MemoryBlock& block)
{
    return SlotStateBlock::isValid (block, liveStateType());
}

void BravikPorviscoAudioProcessor::setSlotPresetName (int slot, const juce::String& name)
{
    const auto trimmed = name.trim();
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    slotPresetName[(size_t) clampSlot (slot)] = trimmed.isEmpty() ? juce::String (unnamedSlotName) : trimmed;
}

void BravikPorviscoAudioProcessor::setSlotPresetNames (const juce::String& nameOfA, const juce::String& nameOfB)
{
    const auto trimmedA = nameOfA.trim();
    const auto trimmedB = nameOfB.trim();
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    slotPresetName[0] = trimmedA.isEmpty() ? juce::String (unnamedSlotName) : trimmedA;
    slotPresetName[1] = trimmedB.isEmpty() ? juce::String (unnamedSlotName) : trimmedB;
}

void BravikPorviscoAudioProcessor::getSlotPresetNames (juce::String& nameOfA, juce::String& nameOfB) const
{
    const juce::SpinLock::ScopedLockType names (slotNameLock);
    nameOfA = slotPresetName[0];
    nameOfB = slotPresetName[1];
}

bool BravikPorviscoAudioProcessor::applyStateBlock (const juce::MemoryBlock& block)
{
    const juce::ScopedLock sl (wholeStateLock);
    auto tree = SlotStateBlock::decode (block, liveStateType());
    const auto applied = tree.isValid();

    if (applied)
    {
        SlotStateBlock::stripSessionProperties (tree);
        SlotStateBlock::replaceNonFiniteValues (tree, parameterState);
        SlotStateBlock::copyParamChild (parameterState.copyState(), tree, ParameterIds::bypassOn);

        const ScopedStateChange change (&applyingState, &ignoreParamChanges);
        parameterState.replaceState (tree);
    }

    // A failed attempt is announced too, so the window never keeps showing a stale slot.
    requestUiUpdate();
    return applied;
}

void BravikPorviscoAudioProcessor::captureStateBlock (juce::MemoryBlock& block)
{
    const juce::ScopedLock sl (wholeStateLock);

    // copyState flushes pending parameter values first; the live tree itself may lag behind them.
    auto tree = parameterState.copyState();
    SlotStateBlock::stripSessionProperties (tree);

    SlotStateBlock::encode (tree, block); // leaves the block empty when it fails
}

void BravikPorviscoAudioProcessor::onPresetLoaded (const juce::String& displayName)
{
    const juce::ScopedLock sl (wholeStateLock);
    const auto slot = getActiveSlot();
    setSlotPresetName (slot, displayName);
    captureSlotBaseline (slot);
    requestUiUpdate();
}

void BravikPorviscoAudioProcessor::initialiseEmptySlots()
{
    // Later prepares must not wait behind a host save or restore on another thread.
    if (slotsInitialised)
        return;

    const juce::ScopedLock sl (wholeStateLock);

    if (slotsInitialised)
        return;

    std::array<bool, 2> empty;

    {
        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);
        empty = { slotStateBlock[0].isEmpty(), slotStateBlock[1].isEmpty() };
    }

    if (empty[0] || empty[1])
    {
        juce::MemoryBlock live;
        captureStateBlock (live);

        const juce::SpinLock::ScopedLockType blocks (slotBlockLock);

        for (size_t i = 0; i < empty.size(); ++i)
            if (empty[i])
                slotStateBlock[i] = live;
    }

    slotsInitialised = true;
}

//==============================================================================
void BravikPorviscoAudioProcessor::parameterChanged (const juce::String& parameterID, float)
{
    // May run on the audio thread (host automation): no allocation, lock or posting below.
    if (applyingState > 0 || ignoreParamChanges > 0)
        return;

    if (dirtyCheckSuppressedUntil.isOpenAt (juce::Time::getMillisecondCounter()))
        return;

    if (std::find (trackedParamIds.begin(), trackedParamIds.end(), parameterID) == trackedParamIds.end())
        return;

    updateSlotDirty (getActiveSlot());
}

void BravikPorviscoAudioProcessor::updateSlotDirty (int slot) noexcept
{
    const auto index = (size_t) clampSlot (slot);

    if (! slotHasBaseline[index])
        return;

    auto dirty = false;

    for (size_t i = 0; i < trackedParams.size() && ! dirty; ++i)
        if (const auto* parameter = trackedParams[i])
            dirty = ! DirtyComparison::equivalent (parameter, trackedResolutions[i],
                                                   juce::jlimit (0.0f, 1.0f, parameter->getValue()),
                                                   slotBaseline[index][i]);

    if (slotDirty[index].exchange (dirty) != dirty)
        requestUiUpdate();
}

void BravikPorviscoAudioProcessor::captureSlotBaseline (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);
    dirtyCheckSuppressedUntil.open (juce::Time::getMillisecondCounter());

    const auto index = (size_t) clampSlot (slot);

    for (size_t i = 0; i < trackedParams.size(); ++i)
        slotBaseline[index][i] = trackedParams[i] != nullptr ? juce::jlimit (0.0f, 1.0f, trackedParams[i]->getValue()) : 0.0f;

    slotHasBaseline[index] = true;
    slotDirty[index] = false;

    dirtyCheckSuppressedUntil.close();
    requestUiUpdate();
}

void BravikPorviscoAudioProcessor::ensureSlotBaseline (int slot)
{
    const juce::ScopedLock sl (wholeStateLock);

    if (! slotHasBaseline[(size_t) clampSlot (slot)])
        captureSlotBaseline (slot);
}

bool BravikPorviscoAudioProcessor::paramValuesEquivalent (const juce::String& parameterId, float normalisedA, float normalisedB) const noexcept
{
    return DirtyComparison::equivalent (parameterState.getParameter (parameterId),
                                        DirtyComparison::resolutionFor (parameterId),
                                        normalisedA, normalisedB);
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BravikPorviscoAudioProcessor();
}
