#include "DialogOwnerStandIn.h"

#include "lookandfeel/Palette.h"

DialogOwnerStandIn::DialogOwnerStandIn (Painter painterToUse)
    : painter (std::move (painterToUse))
{
    setOpaque (true);
    setSize (512, 528);
}

DialogOwnerStandIn::~DialogOwnerStandIn()
{
    // As the window does on shut-down: open dialogs go, and no answer is given.
    dialogHosts.removeAll();
}

void DialogOwnerStandIn::paint (juce::Graphics& g)
{
    if (painter != nullptr)
        painter (g);
    else
        g.fillAll (colourNearBlack());
}
