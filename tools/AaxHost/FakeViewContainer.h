#pragma once

#include "AAX_Enums.h"
#include "AAX_IACFViewContainer.h"
#include "FakeHostObject.h"

#include <string>
#include <vector>

/** The host's view container (all three versions): a native window of a given type, the
    modifier keys held, and records of size requests and parameter gestures. The host keeps its
    lifetime, so the library's references to it are not expected back. Its window is a stand-in
    pointer until the host sets a real one (an X11 window of a HostWindow, as type HWND). */
class FakeViewContainer final : public FakeVersionedHostInterfaces<FakeInterfaceVersion<AAX_IACFViewContainer, IID_IAAXViewContainerV1>,
                                                                   FakeInterfaceVersion<AAX_IACFViewContainer_V2, IID_IAAXViewContainerV2>,
                                                                   FakeInterfaceVersion<AAX_IACFViewContainer_V3, IID_IAAXViewContainerV3>>
{
public:
    struct Gesture
    {
        std::string kind; // "down", "drag", "up", "enter" or "exit"
        std::vector<std::string> identifiers;
        uint32_t modifiers;
    };

    explicit FakeViewContainer (FakeHost& owner, std::string containerName = "view container");

    int32_t type = AAX_eViewContainer_Type_HWND;
    void* nativeWindow = &type;
    uint32_t modifiers = 0;
    AAX_Result setViewSizeResult = AAX_SUCCESS;

    std::vector<AAX_Point> sizeRequests;
    std::vector<Gesture> gestures;

    int32_t GetType() override { return answer (3, type); }
    void* GetPtr() override { return answer (4, nativeWindow); }
    AAX_Result GetModifiers (uint32_t* modifiersOut) override;
    AAX_Result SetViewSize (const AAX_Point& size) override;
    AAX_Result HandleParameterMouseDown (AAX_CParamID identifier, uint32_t keys) override { return gesture (7, "down", &identifier, 1, keys); }
    AAX_Result HandleParameterMouseDrag (AAX_CParamID identifier, uint32_t keys) override { return gesture (8, "drag", &identifier, 1, keys); }
    AAX_Result HandleParameterMouseUp (AAX_CParamID identifier, uint32_t keys) override { return gesture (9, "up", &identifier, 1, keys); }
    AAX_Result HandleMultipleParametersMouseDown (const AAX_CParamID* identifiers, uint32_t count, uint32_t keys) override { return gesture (10, "down", identifiers, count, keys); }
    AAX_Result HandleMultipleParametersMouseDrag (const AAX_CParamID* identifiers, uint32_t count, uint32_t keys) override { return gesture (11, "drag", identifiers, count, keys); }
    AAX_Result HandleMultipleParametersMouseUp (const AAX_CParamID* identifiers, uint32_t count, uint32_t keys) override { return gesture (12, "up", identifiers, count, keys); }
    AAX_Result HandleParameterMouseEnter (AAX_CParamID identifier, uint32_t keys) override { return gesture (13, "enter", &identifier, 1, keys); }
    AAX_Result HandleParameterMouseExit (AAX_CParamID identifier, uint32_t keys) override { return gesture (14, "exit", &identifier, 1, keys); }

private:
    AAX_Result gesture (int slot, const char* kind, const AAX_CParamID* identifiers, uint32_t count, uint32_t keys);
};
