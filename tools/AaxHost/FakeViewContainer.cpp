/*
 * Implements the view container's recording calls: size requests and gestures are appended in call
 * order, and GetModifiers reports the scripted modifiers.
 */
#include "FakeViewContainer.h"

#include <utility>

FakeViewContainer::FakeViewContainer (FakeHost& owner, std::string containerName)
    : FakeVersionedHostInterfaces (owner, std::move (containerName))
{
    referencesStayWithHost = true;
}

AAX_Result FakeViewContainer::GetModifiers (uint32_t* modifiersOut)
{
    if (modifiersOut != nullptr)
        *modifiersOut = modifiers;

    return answer (5);
}

AAX_Result FakeViewContainer::SetViewSize (const AAX_Point& size)
{
    sizeRequests.push_back (size);
    return answer (6, setViewSizeResult);
}

AAX_Result FakeViewContainer::gesture (int slot, const char* kind, const AAX_CParamID* identifiers, uint32_t count, uint32_t keys)
{
    // Null identifiers become empty strings, and a null array records a gesture with no
    // identifiers, so each call leaves exactly one record.
    Gesture recorded { kind, {}, keys };

    for (uint32_t i = 0; identifiers != nullptr && i < count; ++i)
        recorded.identifiers.emplace_back (identifiers[i] != nullptr ? identifiers[i] : "");

    gestures.push_back (std::move (recorded));
    return answer (slot);
}
