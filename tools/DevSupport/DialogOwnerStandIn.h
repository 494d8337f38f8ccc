#pragma once

#include "dialog/DialogHostList.h"
#include "dialog/DialogHostOwner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The plug-in window as far as the in-window dialogs need one: an opaque 512 x 528 component
    that owns its dialog hosts the way the window does (forwarding to a DialogHostList, removing
    them all when it goes). Painted in the window's near-black unless given a painter: tests show
    dialogs over the plain colour, the gallery over the window's background. */
class DialogOwnerStandIn : public juce::Component,
                           public KamDialog::DialogHostOwner
{
public:
    using Painter = std::function<void (juce::Graphics&)>;

    explicit DialogOwnerStandIn (Painter painterToUse = {});
    ~DialogOwnerStandIn() override;

    void addDialogHost (std::unique_ptr<juce::Component> host) override { dialogHosts.add (std::move (host)); }
    void removeDialogHost (juce::Component* host) override { dialogHosts.remove (host); }
    void layoutDialogHosts() override { dialogHosts.layout(); }
    int getDialogHostCount() const override { return dialogHosts.getCount(); }
    juce::Component* getTopDialogHost() const override { return dialogHosts.getTop(); }

    void paint (juce::Graphics& g) override;

private:
    const Painter painter;
    KamDialog::DialogHostList dialogHosts { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogOwnerStandIn)
};
