// Compiled only for the Windows x64 target by CheckMsvcVtables.sh, which reads the vtable layouts
// the compiler dumps. A virtual call through each class makes the compiler lay out its vtable.

#include "AAX_CNumberDisplayDelegate.h"
#include "AAX_CParameter.h"
#include "AAX_CString.h"
#include "AAX_ICollection.h"
#include "AAX_IController.h"
#include "AAX_IDisplayDelegate.h"
#include "AAX_IParameter.h"
#include "AAX_IPropertyMap.h"
#include "AAX_IString.h"
#include "AAX_VCollection.h"
#include "AAX_VController.h"
#include "AAX_VPropertyMap.h"

void layOutInterfaces (AAX_IString& string, AAX_IParameter& parameter, AAX_IController& controller,
                       AAX_ICollection& collection, AAX_IPropertyMap& properties, AAX_IDisplayDelegate<float>& display)
{
    string.Length();
    parameter.Identifier();
    controller.SendNotification (0);
    collection.NewDescriptor();
    properties.GetIUnknown();
    display.Clone();
}

void layOutImplementations (AAX_CString& string, AAX_CParameter<float>& parameter, AAX_VController& controller,
                            AAX_VCollection& collection, AAX_VPropertyMap& properties, AAX_CNumberDisplayDelegate<float, 3, 0>& display)
{
    string.Length();
    parameter.Identifier();
    controller.SendNotification (0);
    collection.NewDescriptor();
    properties.GetIUnknown();
    display.Clone();
}
