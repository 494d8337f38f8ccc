#pragma once

#include "DirtyTracker.h"
#include "ParameterIds.h"
#include "ParameterReaders.h"
#include "PresetManager.h"
#include "StateChangeFlags.h"
#include "dsp/LevelMeters.h"
#include "dsp/SignalChain.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

/** The plug-in: its buses, its 15 parameters, the signal chain and the state around them:
    two compare slots with dirty tracking, the host state chunk and the preset library.

    The audio thread reads parameters only through the raw-value cache and takes no lock.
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

    /** The meters' positions (0..1) and whether audio is running, for the window; lock-free. */
    float getMeterPosition (LevelMeters::Meter meter) const noexcept { return meters.getPosition (meter); }
    bool isAudioRunning() const noexcept { return meters.isAudioRunning(); }

    /** The instruction set the signal chain runs in ("avx2", "sse2" or "portable"), chosen when
        prepared (ChainKernel::forThisProcessor); for tests and benchmarks. */
    const char* getChainKernelName() const noexcept { return chain.getKernel().getName(); }

    /** The preset library; the editor keeps a non-owning pointer to it. */
    PresetManager& getPresetManager() noexcept { return *presetManager; }

    /** The window's keyboard-shortcut switch, saved with the host state. */
    bool areUiShortcutsEnabled() const noexcept { return uiShortcutsEnabled; }
    void setUiShortcutsEnabled (bool shouldBeEnabled) noexcept { uiShortcutsEnabled = shouldBeEnabled; }

    //==============================================================================
    // Compare slots (0 = A, 1 = B; every slot argument is clamped to 0..1). Called on the message
    // thread by the editor and on any non-audio thread by the host-state code; each operation
    // holds the whole-state lock, and none changes bypassOn.

    int getActiveSlot() const noexcept { return dirtyTracker.getActiveSlot(); }

    /** Makes A (or B) the active slot: the live state is kept as the other slot's block and the
        target's block is applied. Does nothing when the slot is already active or its block fails. */
    void switchToA();
    void switchToB();

    /** Copies the slot's contents to the other; true at once when both clamp to the same slot. */
    bool copySlot (int fromSlot, int toSlot);

    /** Gives the slot the parameters' defaults under the name "Factory/Default", clean, with a baseline. */
    bool resetSlotToDefault (int slot);

    /** Stores a valid block (stripped of session properties) and applies it when the slot is active. */
    bool storeSlotBlock (int slot, const juce::MemoryBlock& block);

    void setSlotMeta (int slot, const juce::String& name, bool dirty, bool hasBaseline, const std::vector<float>& baseline);

    /** The slot's current contents as a valid block; for the active slot, the live parameters. */
    bool getSlotBlock (int slot, juce::MemoryBlock& block);
    bool getSlotStateTree (int slot, juce::ValueTree& tree);

    /** Everything a slot holds: its block, preset name, dirty flag and baseline. */
    struct SlotContents
    {
        juce::MemoryBlock block;
        juce::String name;
        bool dirty = false;
        bool hasBaseline = false;
        DirtyTracker::Baseline baseline {};
    };

    /** Reads the slot's contents under one lock, so a host restore on another thread cannot come
        between the block and the rest; false when the slot holds no valid block. */
    bool getSlotContents (int slot, SlotContents& contents);

    /** Stores the block (as storeSlotBlock) and then the rest (as setSlotMeta), under one lock;
        false, with nothing changed, when the block is refused. */
    bool setSlotContents (int slot, const SlotContents& contents);

    static bool isValidStateBlock (const juce::MemoryBlock& block);

    /** Names are stored trimmed; an empty one, or one too long to be a preset's, as "Factory/Default". */
    void setSlotPresetName (int slot, const juce::String& name);
    void setSlotPresetNames (const juce::String& nameOfA, const juce::String& nameOfB);
    void getSlotPresetNames (juce::String& nameOfA, juce::String& nameOfB) const;

    /** Replaces the live parameters by the block's, keeping the current bypassOn. */
    bool applyStateBlock (const juce::MemoryBlock& block);

    /** The live parameters as a slot block, or an empty block on failure. */
    void captureStateBlock (juce::MemoryBlock& block);

    //==============================================================================
    // Dirty tracking: a slot is dirty when a tracked parameter reads differently from its baseline.

    bool isSlotDirty (int slot) const noexcept { return dirtyTracker.isDirty (slot); }
    bool hasSlotBaseline (int slot) const noexcept { return dirtyTracker.hasBaseline (slot); }
    DirtyTracker::Baseline getSlotBaseline (int slot) const noexcept { return dirtyTracker.getBaseline (slot); }

    /** Takes the current values as the slot's baseline; the slot is then clean. */
    void captureSlotBaseline (int slot);

    //==============================================================================
    static constexpr const char* stateType = "PORVISCOParamsV3_RESET";
    static constexpr const char* unnamedSlotName = "Factory/Default";
    static constexpr int maxSlotNameLength = 1024;

    juce::AudioProcessorValueTreeState parameterState;

private:
    //==============================================================================
    void timerCallback() override;
    void handleAsyncUpdate() override;
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    void cacheParameterPointers();
    SignalChain::Peaks processReduced (float* const* channels, int numChannels, int numSamples) noexcept;
    bool isTransportRunning();
    static double nowSeconds() noexcept;

    void switchToSlot (int slot);
    void ensureSlotBaseline (int slot);
    void updateSlotDirty (int slot) noexcept;
    void onPresetLoaded (const juce::String& displayName);
    juce::String cleanSlotName (const juce::String& name) const;

    /** Fills slots that hold no usable block with the live state, once, on the first
        prepareToPlay; usable blocks a host restored before that are kept. */
    void initialiseUnusableSlots();

    void saveHostState (juce::MemoryBlock& destData);
    void restoreHostState (const void* data, int sizeInBytes);

    /** A valid block's tree with only what the parameter state itself writes
        (SlotStateBlock::ownContent); an invalid tree for any other block. Every block that is
        stored or applied goes through this. */
    juce::ValueTree decodeOwnContent (const juce::MemoryBlock& block) const;

    //==============================================================================
    /** Held across every operation that reads or replaces the whole state (slots, host chunk, presets).
        Never taken on the audio thread. Lock order: this one, then slotBlockLock, then parameterState's. */
    juce::CriticalSection wholeStateLock;

    juce::SpinLock slotBlockLock;
    std::array<juce::MemoryBlock, 2> slotStateBlock; // guarded by slotBlockLock
    std::atomic<bool> slotsInitialised { false };    // set once, under wholeStateLock

    mutable juce::SpinLock slotNameLock; // never held together with slotBlockLock
    std::array<juce::String, 2> slotPresetName { { unnamedSlotName, unnamedSlotName } };

    DirtyTracker dirtyTracker { parameterState };

    /** Raised while the parameter state is replaced as a whole: the audio passes through
        unprocessed, and parameter changes are not judged. */
    StateChangeFlag applyingState { 0 };
    StateChangeFlag ignoreParamChanges { 0 };

    std::atomic<bool> uiShortcutsEnabled { true };
    std::atomic<bool> uiUpdatePending { false };

    /** Raw parameter values in ParameterIds::rawOrder, read lock-free by the audio thread. */
    ParameterReaders::RawValues rawParamValues {};

    std::unique_ptr<PresetManager> presetManager;

    // The audio side: touched only by prepareToPlay and processBlock, which never overlap,
    // except the meters, which are shared lock-free.
    SignalChain chain;
    LevelMeters meters;
    int preparedBlockSize = 0;

    /** The thread that constructs the processor: the message thread, where hosts construct plug-ins. */
    const juce::Thread::ThreadID messageThreadId = juce::Thread::getCurrentThreadId();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BravikPorviscoAudioProcessor)
};
