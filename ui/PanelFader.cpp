/*
 * Keeps at most one Fade record per panel, timed from the clock seam's time at start. fadeIn and
 * fadeOut first pull any running fade of the same panel out of the list and start from the alpha
 * it had reached. tick advances each record and drops it, at its final alpha, once it ends or its
 * panel is deleted. A fade-out animates a snapshot in the hidden panel's place.
 */
#include "PanelFader.h"

#include "AnimationClock.h"

//==============================================================================
struct PanelFader::Fade
{
    // JUCE clears this when the panel is deleted, and tick treats that as the end of the fade.
    juce::Component::SafePointer<juce::Component> panel;
    std::unique_ptr<juce::ImageComponent> snapshot; // fading out: the picture that fades in the panel's place
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    juce::uint32 startMs = 0;
    int durationMs = 0;

    // The snapshot during a fade-out, else the panel; null once the panel is deleted without a
    // snapshot.
    juce::Component* faded() const { return snapshot != nullptr ? snapshot.get() : panel.getComponent(); }
    // With nothing left to read, the fade counts as already at its target.
    float currentAlpha() const { return faded() != nullptr ? faded()->getAlpha() : toAlpha; }

    /** Sets the alpha for the time; true once the fade has reached its end. */
    bool advance (juce::uint32 nowMs)
    {
        const auto progress = AnimationClock::progress (startMs, nowMs, durationMs);

        if (auto* component = faded())
            component->setAlpha (fromAlpha + (toAlpha - fromAlpha) * progress);

        return progress >= 1.0f;
    }

    // A fade-out leaves the hidden panel at alpha 0 and deletes the snapshot; a fade-in leaves the
    // panel at 1.
    void finish()
    {
        if (panel != nullptr)
            panel->setAlpha (toAlpha);

        snapshot.reset();
    }
};

//==============================================================================
PanelFader::PanelFader() = default;
PanelFader::~PanelFader() = default;

void PanelFader::fadeIn (juce::Component& panel, int durationMs)
{
    const auto running = takeFadeOf (panel);

    // A running fade always restarts, even on a visible opaque panel, so a fade-in cut short is
    // completed.
    if (running == nullptr && panel.isVisible() && panel.getAlpha() >= 1.0f)
        return;

    auto fade = std::make_unique<Fade>();
    fade->panel = &panel;
    // When taking over a fade-out, this is the alpha its snapshot reached; that snapshot is
    // deleted when running goes out of scope.
    fade->fromAlpha = running != nullptr ? running->currentAlpha() : 0.0f;
    fade->toAlpha = 1.0f;
    fade->durationMs = durationMs;

    panel.setAlpha (fade->fromAlpha);
    panel.setVisible (true);
    start (std::move (fade));
}

void PanelFader::fadeOut (juce::Component& panel, int durationMs)
{
    const auto running = takeFadeOf (panel);
    const auto fromAlpha = running != nullptr ? running->currentAlpha() : panel.getAlpha();
    auto* parent = panel.getParentComponent();

    // Any running fade taken above is dropped here, together with its snapshot.
    if (! panel.isShowing() || durationMs <= 0 || parent == nullptr)
    {
        panel.setVisible (false);
        return;
    }

    // A picture of the panel fades in its place, so the panel itself takes no clicks from now on.
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (panel.getScreenBounds());
    // Rendering at the display scale times the component's scale gives the snapshot the panel's
    // physical pixel density.
    const auto scale = (display != nullptr ? (float) display->scale : 1.0f) * juce::Component::getApproximateScaleFactorForComponent (&panel);

    auto fade = std::make_unique<Fade>();
    fade->panel = &panel;
    fade->snapshot = std::make_unique<juce::ImageComponent>();
    fade->snapshot->setImage (panel.createComponentSnapshot (panel.getLocalBounds(), true, scale), juce::RectanglePlacement::stretchToFit);
    fade->snapshot->setInterceptsMouseClicks (false, false);
    fade->snapshot->setBounds (panel.getBounds());
    fade->snapshot->setAlpha (fromAlpha);
    parent->addAndMakeVisible (*fade->snapshot);
    // Placed directly behind the panel in its parent's order, so siblings above the panel stay
    // above the picture.
    fade->snapshot->toBehind (&panel);
    fade->fromAlpha = fromAlpha;
    fade->toAlpha = 0.0f;
    fade->durationMs = durationMs;

    panel.setVisible (false);
    start (std::move (fade));
}

void PanelFader::tick (juce::uint32 nowMs)
{
    for (auto it = fades.begin(); it != fades.end();)
    {
        auto& fade = **it;

        // A deleted panel ends its fade at once; finish still deletes its snapshot.
        if (fade.panel != nullptr && ! fade.advance (nowMs))
        {
            ++it;
            continue;
        }

        fade.finish();
        it = fades.erase (it);
    }
}

void PanelFader::finishAll()
{
    for (auto& fade : fades)
        fade->finish();

    fades.clear();
}

bool PanelFader::isFading (const juce::Component& panel) const { return findFadeOf (panel) != nullptr; }

//==============================================================================
PanelFader::Fade* PanelFader::findFadeOf (const juce::Component& panel) const
{
    for (const auto& fade : fades)
        if (fade->panel == &panel)
            return fade.get();

    return nullptr;
}

std::unique_ptr<PanelFader::Fade> PanelFader::takeFadeOf (const juce::Component& panel)
{
    // Ownership moves to the caller, so a fade taken here no longer ticks.
    const auto entry = std::find_if (fades.begin(), fades.end(), [&panel] (const auto& fade) { return fade->panel == &panel; });

    if (entry == fades.end())
        return nullptr;

    auto fade = std::move (*entry);
    fades.erase (entry);
    return fade;
}

void PanelFader::start (std::unique_ptr<Fade> fade)
{
    fade->startMs = AnimationClock::now();
    fades.push_back (std::move (fade));
}
