#pragma once

#include "DirtyComparison.h"
#include "ParameterIds.h"
#include "PresetManager.h"
#include "StateChangeFlags.h"
#include "SuppressionWindow.h"
#include "dsp/CeilingLimiter.h"
#include "dsp/CompressingLimiter.h"
#include "dsp/PedalFilterBank.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <memory>

/** The plug-in: its buses, its 15 parameters and the state around them.

    The audio thread reads parameters only through rawParamValues and takes no lock.
    Everything else (timer, asynchronous updates, editor calls) runs on the message thread,
    except get/setStateInformation and parameterChanged, which run on whichever thread the host uses.
*/
class BravikPorviscoAudioProcessor : public juce::AudioProcessor,
                                     public juce::ChangeBroadcaster,
                                     private juce::Timer,
                                     private juce::AsyncUpdater,
                                     private juce::AudioProcessorValueTreeState::Listener
{
public:
    BravikPorviscoAudioProcessor();
    ~BravikPorviscoAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    /** Asks for one asynchronous UI update; callable from any thread, the audio thread included.
        Any number of requests before the update is delivered produce a single change message. */
    void requestUiUpdate() noexcept;

    /** The meters' step of the 16 ms timer: lets them fall while no block arrives and clears
        audioRunning after 200 ms without one. now is in seconds on the high-resolution clock. */
    void decayMetersIfIdle (double now) noexcept;

    //==============================================================================
    // Compare slots (0 = A, 1 = B; every slot argument is clamped to 0..1). Called on the message
    // thread by the editor and on any non-audio thread by the host-state code; each operation
    // holds wholeStateLock, and none changes bypassOn.

    /** Makes A (or B) the active slot: the live state is kept as the other slot's block and the
        target's block is applied. Does nothing when the slot is already active or its block fails. */
    void switchToA();
    void switchToB();

    /** Copies block, name, dirty flag and baseline; true at once when both clamp to the same slot. */
    bool copySlot (int fromSlot, int toSlot);

    /** Gives the slot the parameters' defaults under the name "Factory/Default", clean, with a baseline. */
    bool resetSlotToDefault (int slot);

    /** Stores a valid block (stripped of session properties) and applies it when the slot is active. */
    bool storeSlotBlock (int slot, const juce::MemoryBlock& block);

    void setSlotMeta (int slot, const juce::String& name, bool dirty, bool hasBaseline, const std::vector<float>& baseline);

    /** The slot's current contents as a valid block; for the active slot, the live parameters. */
    bool getSlotBlock (int slot, juce::MemoryBlock& block);
    bool getSlotStateTree (int slot, juce::ValueTree& tree);

    static bool isValidStateBlock (const juce::MemoryBlock& block);

    void setSlotPresetName (int slot, const juce::String& name);
    void setSlotPresetNames (const juce::String& nameOfA, const juce::String& nameOfB);
    void getSlotPresetNames (juce::String& nameOfA, juce::String& nameOfB) const;

    /** Replaces the live parameters by the block's, keeping the current bypassOn. */
    bool applyStateBlock (const juce::MemoryBlock& block);

    /** The live parameters as a slot block, or an empty block on failure. */
    void captureStateBlock (juce::MemoryBlock& block);

    /** The preset manager's callback after it loaded a preset: names the active slot and takes its baseline. */
    void onPresetLoaded (const juce::String& displayName);

    int getActiveSlot() const noexcept { return isStateA ? 0 : 1; }

    //==============================================================================
    // Dirty tracking: a slot is dirty when a tracked parameter reads differently from its baseline.

    /** Re-evaluates the slot's dirty flag; requests a UI update when it changed. Lock-free, any thread. */
    void updateSlotDirty (int slot) noexcept;

    /** Takes the current values as the slot's baseline; the slot is then clean. */
    void captureSlotBaseline (int slot);
    void ensureSlotBaseline (int slot);

    bool paramValuesEquivalent (const juce::String& parameterId, float normalisedA, float normalisedB) const noexcept;

    //==============================================================================
    static constexpr const char* stateType = "PORVISCOParamsV3_RESET";
    static constexpr const char* unnamedSlotName = "Factory/Default";

    juce::AudioProcessorValueTreeState parameterState;

    /** Held across every operation that reads or replaces the whole state (slots, host chunk, presets).
        Never taken on the audio thread. Lock order: this one, then slotBlockLock, then parameterState's. */
    juce::CriticalSection wholeStateLock;

    juce::SpinLock slotBlockLock;

    /** Raw parameter values in ParameterIds::rawOrder, read lock-free by the audio thread. */
    std::array<std::atomic<float>*, ParameterIds::numParameters> rawParamValues {};

    std::array<std::atomic<float>, 2> meterPosition { { 0.0f, 0.0f } }; // input, output; 0..1
    std::array<std::atomic<float>, 2> meterPeak { { 0.0f, 0.0f } };
    std::atomic<double> lastBlockTime { 0.0 }; // seconds on the high-resolution clock
    std::atomic<double> lastTimerTime { 0.0 };

    std::array<juce::MemoryBlock, 2> slotStateBlock; // guarded by slotBlockLock
    std::atomic<bool> isStateA { true };
    std::atomic<bool> slotsInitialised { false }; // set once, under wholeStateLock

    StateChangeFlag applyingState { 0 };
    StateChangeFlag ignoreParamChanges { 0 };

    mutable juce::SpinLock slotNameLock; // never held together with slotBlockLock
    std::array<juce::String, 2> slotPresetName { { unnamedSlotName, unnamedSlotName } };

    std::array<std::atomic<bool>, 2> slotDirty {};
    std::array<std::array<std::atomic<float>, ParameterIds::numTracked>, 2> slotBaseline {}; // normalised values
    std::array<std::atomic<bool>, 2> slotHasBaseline {};

    std::array<juce::String, ParameterIds::numTracked> trackedParamIds;
    std::array<juce::RangedAudioParameter*, ParameterIds::numTracked> trackedParams {};
    std::array<DirtyComparison::Resolution, ParameterIds::numTracked> trackedResolutions {};

    SuppressionWindow dirtyCheckSuppressedUntil;

    std::atomic<bool> uiShortcutsEnabled { true };
    std::atomic<bool> audioRunning { false };
    int preparedBlockSize = 0;

    /** The preset library; the editor keeps a non-owning pointer to it. */
    std::unique_ptr<PresetManager> presetManager;

    //==============================================================================
    // The signal chain: touched only by prepareToPlay and processBlock, which never overlap.
    PedalFilterBank::FilterPairs filterPairs;
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> delayLine;
    int maxDelaySamples = 0;
    juce::dsp::StateVariableTPTFilter<float> preHighPass, preLowPass, postHighPass, postLowPass;
    juce::SmoothedValue<float> hpfSmoother, lpfSmoother, placementSmoother;
    juce::SmoothedValue<float> driveSmoother, toneSmoother, biteSmoother, levelSmoother;
    juce::SmoothedValue<float> inputGainSmoother, outputGainSmoother, mixSmoother, wetEnableSmoother;
    juce::SmoothedValue<float> polaritySmoother, delaySmoother;
    CompressingLimiter compressor;
    CeilingLimiter limiter;
    int dualMonoActive = 0;

    /** The rate the chain was prepared for; 0 until the first prepareToPlay. */
    double preparedSampleRate = 0.0;

private:
    //==============================================================================
    void timerCallback() override;
    void handleAsyncUpdate() override;
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    void cacheParameterPointers();
    void registerTrackedParameters();

    struct FrameValues;
    struct BlockPeaks;

    void prepareChain (double sampleRate);
    void processReduced (float* const* channels, int numChannels, int numSamples, BlockPeaks&) noexcept;
    void processChain (float* const* channels, int numChannels, int numSamples, BlockPeaks&) noexcept;
    void processConstant (float* const* channels, int numChannels, int numSamples, float makeUp, BlockPeaks&) noexcept;
    void processRamping (float* const* channels, int numChannels, int numSamples, float makeUp, BlockPeaks&) noexcept;
    void processFrame (float* const* channels, int numChannels, int index, const FrameValues&, BlockPeaks&) noexcept;
    void setMovableCutoffs (float highPassHz, float lowPassHz) noexcept;
    bool isAnySmootherRamping() const noexcept;
    void updateAudioRunning();

    static double nowSeconds() noexcept;

    void saveHostState (juce::MemoryBlock& destData);
    void restoreHostState (const void* data, int sizeInBytes);
    juce::String formatSlotBaseline (int slot) const;
    void parseSlotBaseline (int slot, const juce::String& list);

    void switchToSlot (int slot);

    /** Fills slots that are still empty with the live state, once, on the first prepareToPlay;
        blocks a host restored before that are kept. */
    void initialiseEmptySlots();

    std::atomic<bool> uiUpdatePending { false };

    /** The thread that constructs the processor: the message thread, where hosts construct plug-ins. */
    const juce::Thread::ThreadID messageThreadId = juce::Thread::getCurrentThreadId();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BravikPorviscoAudioProcessor)
};
