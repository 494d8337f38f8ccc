#pragma once

#include "AAX_IACFEffectParameters.h"
#include "ChunkRecord.h"
#include "ModuleDescription.h"

#include <string>
#include <vector>

class FakeHost;
class FakeInstanceHost;

/** One instance of a module's effect as a host runs it: made through the effect's data-model
    create function, initialised with a host side of its own (FakeHost::newInstance()) that
    reports the given sample rate and stem format and then hands the effect to the instance's
    GUI object (EffectGui), and given back (uninitialised and released) when deleted.

    The host holds the effect's value requests back: confirmValueRequests() is its confirm loop,
    which hands each to the effect's UpdateParameterNormalizedValue(). Throws std::runtime_error
    when the effect cannot be made; check `initialized` for what Initialize() answered.
*/
class EffectInstance
{
public:
    /** A parameter as the effect describes it to the host. */
    struct Parameter
    {
        std::string identifier;
        std::string name;
        int32_t numberOfSteps = 0;
        int32_t type = 0;
        bool automatable = false;
        std::string minimumText;
        std::string maximumText;
        std::string defaultText;
    };

    /** A chunk the effect saved. */
    struct SavedChunk
    {
        AAX_CTypeID identifier;
        AAX_Result result; // of the size request when that failed, else of the chunk request
        ChunkRecord record;
    };

    EffectInstance (FakeHost& host, const ModuleDescription::Effect& effect, AAX_CSampleRate sampleRate, AAX_EStemFormat stemFormat);
    ~EffectInstance();

    /** The effect, through the host interface the host holds. */
    AAX_IACFEffectParameters_V4& effect() { return *parameters; }

    /** Confirms the value requests the effect posted since the last call, oldest first; returns
        how many. */
    size_t confirmValueRequests();

    /** Sets a parameter by its plain value as TestHost does: a discrete one by the index of its
        step, any other through the effect's reading of the text. The host sets it through the
        effect (which asks to touch, set and release it); the next confirmValueRequests()
        confirms it. False for an unknown identifier or a text the effect cannot read. */
    bool setParameter (const std::string& identifier, const std::string& plainValue);

    /** Every parameter in index order. */
    std::vector<Parameter> describeParameters();

    /** Saves every chunk the effect offers, in index order, as a host saves a session: asks for
        a chunk's size, then for the chunk in a record of that size. */
    std::vector<SavedChunk> saveChunks();

    FakeInstanceHost& hostSide;
    AAX_Result initialized;

    EffectInstance (const EffectInstance&) = delete;
    EffectInstance& operator= (const EffectInstance&) = delete;

private:
    std::string textForValue (const std::string& identifier, double normalizedValue);

    AAX_IACFEffectParameters_V4* parameters;
};
