#include "BravikPorviscoAudioProcessor.h"

namespace
{
constexpr int timerIntervalMs = 16;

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

    presetManager = std::make_unique<PresetManager> (parameterState, JucePlugin_Name, &applyingState, &ignoreParamChanges,
                                                     [this] (const juce::String& displayName) { onPresetLoaded (displayName); },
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

        if (trackedParams[i] != nullptr)
            parameterState.addParameterListener (trackedParamIds[i], this);
    }
}

//==============================================================================
const juce::String BravikPorviscoAudioProcessor::getName() const { return JucePlugin_Name; }

void BravikPorviscoAudioProcessor::prepareToPlay (double, int) {}

void BravikPorviscoAudioProcessor::releaseResources() {}

void BravikPorviscoAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    lastBlockTime = nowSeconds();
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
    const juce::ScopedLock sl (wholeStateLock);

    if (auto xml = parameterState.copyState().createXml())
        copyXmlToBinary (*xml, destData);
}

void BravikPorviscoAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const juce::ScopedLock sl (wholeStateLock);

    if (auto xml = getXmlFromBinary (data, sizeInBytes))
        if (xml->getTagName() == parameterState.state.getType().toString())
        {
            const ScopedStateChange change (&applyingState, &ignoreParamChanges);
            parameterState.replaceState (juce::ValueTree::fromXml (*xml));
        }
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
    // enough, because the timer posts whatever is pending.
    if (juce::MessageManager::existsAndIsCurrentThread())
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
}

void BravikPorviscoAudioProcessor::parameterChanged (const juce::String&, float) {}

void BravikPorviscoAudioProcessor::onPresetLoaded (const juce::String&) {}

double BravikPorviscoAudioProcessor::nowSeconds() noexcept
{
    return juce::Time::getMillisecondCounterHiRes() / 1000.0;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BravikPorviscoAudioProcessor();
}
