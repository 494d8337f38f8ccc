/*
 * Paints the window's static background into an image the size of the editor window. paint lays
 * the layers down in order, each covering what came before: frame, the two slider wells, pedal
 * body with its jacks, knob seats, name plate, LED socket, the bypass switch and its shadow, then
 * the top bar and logo. Control positions come from EditorLayout, while the pedal, name plate and
 * trough come from this file's constants. Shading, NoiseTexture, ScrewPainter and the other
 * painters supply shadows, grain, screws and parts. Many shapes are drawn twice: a pale copy
 * nudged down, then the real one over it, leaving a bright lower lip.
 */
#include "BackgroundPainter.h"

#include "CircleArea.h"
#include "FootSwitchPainter.h"
#include "ImageColours.h"
#include "LedPainter.h"
#include "NoiseTexture.h"
#include "OverdriveKnobPainter.h"
#include "ScrewPainter.h"
#include "Shading.h"

#include "EditorLayout.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

namespace
{
// The pedal spans x 124 to 388 and y 78 to 514.
const juce::Rectangle<float> pedalArea { 124.0f, 78.0f, 264.0f, 436.0f };
constexpr float pedalCorner = 18.0f;
// Width of the die-cast rim around the pedal face.
constexpr float pedalRim = 4.0f;
const juce::Rectangle<float> namePlateArea { 166.0f, 322.0f, 180.0f, 38.0f };
// The trough spans x 130 to 502 and y 9 to 55.
const juce::Rectangle<float> buttonTrough { 130.0f, 9.0f, 372.0f, 46.0f };

constexpr int knobScaleTicks = 11;
// Tick marks run from 3.5 to 7.5 px outside the knob's skirt, and major ticks reach 1.5 px
// further.
constexpr float tickInner = OverdriveKnobPainter::skirtRadius + 3.5f;
constexpr float tickOuter = OverdriveKnobPainter::skirtRadius + 7.5f;
// Knob captions are centred 44 px below the knob's centre.
constexpr float captionDrop = 44.0f;
// 11 ticks mark 10 equal steps, and ticks 0, 5 and 10 are major.
constexpr int meterScaleTicks = 11;
// A slider well reaches from above the thumb's highest point to below the slider's caption.
constexpr float sliderWellTop = 150.0f;
constexpr float sliderWellBottom = 420.0f;

// Powder-coated pedal face, a shade warmer than the panel greys.
const juce::Colour pedalFaceTop { 0xfff0f0ee };
const juce::Colour pedalFaceBottom { 0xffcfd0d0 };

juce::Path roundedRect (juce::Rectangle<float> area, float corner)
{
    juce::Path path;
    path.addRoundedRectangle (area, corner);
    return path;
}

// The maker's mark, "kam" light and "VOX" bold, read as one word.
void drawMakerMark (juce::Graphics& g, juce::Rectangle<float> area, float height, juce::Colour kamColour, juce::Colour voxColour, bool centred)
{
    const auto kam = fontLightWithFallback (height).withExtraKerningFactor (0.08f);
    const auto vox = fontBold (height).withExtraKerningFactor (0.08f);
    const auto kamWidth = kam.getStringWidthFloat ("kam");
    // The combined width, less 0.08 × height (0.96 px at height 12), sizes the line when it is
    // centred.
    const auto width = kamWidth + vox.getStringWidthFloat ("VOX") - 0.08f * height;
    const auto line = centred ? area.withSizeKeepingCentre (width, area.getHeight()) : area;

    g.setFont (kam);
    g.setColour (kamColour);
    g.drawText ("kam", line, juce::Justification::centredLeft, false);
    g.setFont (vox);
    g.setColour (voxColour);
    // "VOX" starts kamWidth to the right of where "kam" starts, so both words share one line.
    g.drawText ("VOX", line.withTrimmedLeft (kamWidth), juce::Justification::centredLeft, false);
}
} // namespace

BackgroundPainter::BackgroundPainter()
    : ImagePainter ("BRAVIK_BG.png", EditorLayout::windowWidth, EditorLayout::windowHeight)
{
}

void BackgroundPainter::paint (juce::Graphics& g) const
{
    paintFrame (g);
    paintSliderWell (g, EditorLayout::inputSlider, EditorLayout::inputMeter);
    paintSliderWell (g, EditorLayout::outputSlider, EditorLayout::outputMeter);
    paintPedalBody (g);

    paintKnobSeat (g, EditorLayout::driveKnob, "DRIVE");
    paintKnobSeat (g, EditorLayout::levelKnob, "LEVEL");
    paintKnobSeat (g, EditorLayout::toneKnob, "TONE");
    paintKnobSeat (g, EditorLayout::biteKnob, "BITE");

    paintNamePlate (g);
    LedPainter::paintSocket (g, EditorLayout::bypassLed.getCentre());

    const auto switchCentre = EditorLayout::bypassSwitch.getCentre();
    juce::Path switchOutline;
    switchOutline.addEllipse (circleArea (switchCentre, FootSwitchPainter::washerRadius));
    // The shadow follows the washer's circle and goes down before the switch, which paints over
    // it.
    Shading::dropShadow (g, switchOutline, juce::Colours::black.withAlpha (0.5f), 6, { 0, 3 });
    FootSwitchPainter::paintSwitch (g, switchCentre, false);

    // The top bar goes on late so that its shadow strip lies over everything painted below the bar
    // so far, and the logo goes over the bar.
    paintTopBar (g);
    paintLogo (g);
}

void BackgroundPainter::paintFrame (juce::Graphics& g)
{
    const auto window = juce::Rectangle<float> ((float) EditorLayout::windowWidth, (float) EditorLayout::windowHeight);

    // Vertical gradient from the top bar's bottom to the window's bottom; above that point the
    // fill stays at the first colour.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff242424), 0.0f, EditorLayout::topBarHeight,
                                             juce::Colour (0xff141414), 0.0f, window.getBottom(), false));
    g.fillRect (window);

    // A pool of light on the pedal, falling off towards the frame's edges.
    const auto centre = pedalArea.getCentre();
    juce::ColourGradient vignette (juce::Colours::white.withAlpha (0.05f), centre, juce::Colours::black.withAlpha (0.4f), centre.translated (360.0f, 0.0f), true);
    // The radial gradient reaches 360 px from the pedal's centre. The transparent stop at 0.45
    // brightens the first 162 px and darkens everything beyond.
    vignette.addColour (0.45, juce::Colours::transparentBlack);
    g.setGradientFill (vignette);
    g.fillRect (window);

    NoiseTexture::paintGrain (g, window, 0.05f, 1);

    for (const auto corner : { juce::Point<float> (16.0f, 80.0f), { 496.0f, 80.0f }, { 16.0f, 512.0f }, { 496.0f, 512.0f } })
        ScrewPainter::paint (g, corner, 4.5f, corner.x * 0.37f + corner.y * 0.11f);
}

void BackgroundPainter::paintTopBar (juce::Graphics& g)
{
    const juce::Rectangle<float> bar (0.0f, 0.0f, (float) EditorLayout::windowWidth, EditorLayout::topBarHeight);

    // The bar's shadow falls onto the frame below it.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.55f), 0.0f, bar.getBottom(),
                                             juce::Colours::transparentBlack, 0.0f, bar.getBottom() + 12.0f, false));
    // A 12 px strip just below the bar, fading from 0.55 black to clear.
    g.fillRect (bar.withY (bar.getBottom()).withHeight (12.0f));

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff303030), 0.0f, 0.0f, juce::Colour (0xff1e1e1e), 0.0f, bar.getBottom(), false));
    g.fillRect (bar);
    NoiseTexture::paintBrushed (g, bar, 0.06f, 2);

    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillRect (bar.withHeight (1.0f));
    g.setColour (juce::Colours::black);
    // A 1 px highlight along the bar's top and a black 1 px line along its bottom.
    g.fillRect (bar.withTop (bar.getBottom() - 1.0f));

    // A trough that the preset bar, the slot buttons and "+" sit in.
    const auto trough = roundedRect (buttonTrough, buttonTrough.getHeight() / 2.0f - 6.0f);
    g.setColour (juce::Colours::white.withAlpha (0.06f));
    // The pale copy 1 px lower shows only along the trough's bottom edge once the recess colour
    // covers the rest.
    g.fillPath (trough, juce::AffineTransform::translation (0.0f, 1.0f));
    g.setColour (ImageColours::recess);
    g.fillPath (trough);
    Shading::innerShadow (g, trough, juce::Colours::black.withAlpha (0.9f), 4, { 0, 2 });
}

void BackgroundPainter::paintLogo (juce::Graphics& g)
{
    // The logo column loses 6 px on the left and 20 px on the right.
    const auto area = EditorLayout::logoArea.withTrimmedLeft (6.0f).withTrimmedRight (20.0f);

    const auto title = fontJostBlack (25.0f);
    g.setFont (title.withExtraKerningFactor (0.02f));
    g.setColour (colourOffWhite());
    g.drawText ("PORVISCO", area.withTrimmedTop (12.0f).withHeight (26.0f), juce::Justification::centredLeft, false);

    // The maker's mark sits 38 px below the column's top, 1 px further right than the title.
    drawMakerMark (g, area.withTrimmedTop (38.0f).withHeight (14.0f).withTrimmedLeft (1.0f), 12.0f, colourMidGrey(), colourAccentPink(), false);
}

void BackgroundPainter::paintSliderWell (juce::Graphics& g, juce::Rectangle<float> slider, juce::Rectangle<float> meter)
{
    // The well spans the slider's width less 2 px a side and a fixed y of 150 to 420, whatever the
    // slider's own height.
    const auto wellArea = slider.reduced (2.0f, 0.0f).withTop (sliderWellTop).withBottom (sliderWellBottom);
    const auto well = roundedRect (wellArea, 14.0f);

    g.setColour (juce::Colours::white.withAlpha (0.07f));
    g.fillPath (well, juce::AffineTransform::translation (0.0f, 1.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff0c0c0c), wellArea.getTopLeft(), juce::Colour (0xff161616), wellArea.getBottomLeft(), false));
    g.fillPath (well);
    // Passing the slider's x as the last argument gives each well a different value there.
    NoiseTexture::paintGrain (g, wellArea, 0.03f, (juce::int64) slider.getX());
    Shading::innerShadow (g, well, juce::Colours::black, 6, { 0, 3 });

    // The groove the meter runs in.
    const auto grooveArea = meter.expanded (4.0f, 6.0f);
    const auto groove = roundedRect (grooveArea, 6.0f);
    g.setColour (juce::Colours::white.withAlpha (0.05f));
    g.fillPath (groove, juce::AffineTransform::translation (0.0f, 1.0f));
    g.setColour (juce::Colour (0xff080808));
    g.fillPath (groove);
    Shading::innerShadow (g, groove, juce::Colours::black, 3, { 0, 1 });

    // Scale marks beside the thumb's travel, which spans the meter's height.
    for (int i = 0; i < meterScaleTicks; ++i)
    {
        // Ticks fall at tenths of the meter's height: i = 5 is its middle and i = 10 its bottom.
        const auto y = meter.getY() + meter.getHeight() * (float) i / (float) (meterScaleTicks - 1);
        const auto major = i % 5 == 0;
        const auto length = major ? 8.0f : 5.0f;
        g.setColour (major ? colourMidGrey().withAlpha (0.7f) : colourGrey());
        // Both kinds of mark end 8 px from the meter. The left minor mark runs from x - 13 to x -
        // 8 and the major from x - 16, so majors stick out 3 px further.
        g.fillRect (juce::Rectangle<float> (meter.getX() - 13.0f - (major ? 3.0f : 0.0f), y - 0.5f, length, 1.0f));
        // Mirrored on the right: minor marks run from right + 8 to right + 13, and majors reach
        // right + 16.
        g.fillRect (juce::Rectangle<float> (meter.getRight() + 13.0f - length + (major ? 3.0f : 0.0f), y - 0.5f, length, 1.0f));
    }
}

void BackgroundPainter::paintJack (juce::Graphics& g, juce::Point<float> edgeCentre, float outwardAngle)
{
    // Drawn pointing up (outwards = -y) and turned into place; facets are lit in window space.
    const auto placement = juce::AffineTransform::rotation (outwardAngle).translated (edgeCentre);
    // Light comes from the upper left, as a near-unit vector that each face normal is dotted with.
    const juce::Point<float> light (-0.55f, -0.83f);

    juce::Path barrel;
    barrel.addRoundedRectangle (-6.5f, -12.0f, 13.0f, 6.0f, 1.2f);
    juce::Path nut;
    nut.addRectangle (-11.0f, -7.0f, 22.0f, 10.0f);
    juce::Path outline (nut);
    outline.addPath (barrel);
    Shading::dropShadow (g, outline, juce::Colours::black.withAlpha (0.6f), 3, { 0, 2 });

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd8d8d8), juce::Point<float> (-6.5f, 0.0f).transformedBy (placement),
                                             juce::Colour (0xff3c3c3c), juce::Point<float> (6.5f, 0.0f).transformedBy (placement), false));
    g.fillPath (barrel, placement);
    g.setColour (juce::Colours::black.withAlpha (0.35f));

    // Thread lines fall at y -11, -9.5 and -8, since -6.5 fails the loop test.
    for (auto y = -11.0f; y < -6.5f; y += 1.5f)
        g.fillRect (juce::Rectangle<float> (-6.5f, y, 13.0f, 0.5f).transformedBy (placement));

    // The nut seen from the side: three faces of its hexagon, each as bright as it faces the light.
    const float faceEdges[] = { -11.0f, -5.5f, 5.5f, 11.0f };
    const juce::Point<float> faceNormals[] = { { -0.87f, -0.5f }, { 0.0f, -1.0f }, { 0.87f, -0.5f } };

    for (int i = 0; i < 3; ++i)
    {
        // The normals turn with the jack but the light does not, so each face's shade depends on
        // which way the jack points.
        const auto normal = faceNormals[i].transformedBy (juce::AffineTransform::rotation (outwardAngle));
        const auto facing = normal.x * light.x + normal.y * light.y;
        // On the top jack (angle 0), the middle face's facing is 0.83, giving grey 0.84. The left
        // face gets 0.86 and the right face 0.53.
        g.setColour (juce::Colour::greyLevel (juce::jlimit (0.0f, 1.0f, 0.55f + 0.35f * facing)));
        juce::Path face;
        face.addRectangle (faceEdges[i], -7.0f, faceEdges[i + 1] - faceEdges[i], 10.0f);
        g.fillPath (face, placement);
    }

    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.strokePath (nut, juce::PathStrokeType (0.5f), placement);
}

void BackgroundPainter::paintPedalBody (juce::Graphics& g)
{
    // Jacks first: the enclosure covers their inner ends.
    const auto halfPi = juce::MathConstants<float>::halfPi;
    // Jacks sit at y 140 on the left and right edges and at the centre of the top edge, each
    // pointing outward.
    paintJack (g, { pedalArea.getX(), 140.0f }, -halfPi);
    paintJack (g, { pedalArea.getRight(), 140.0f }, halfPi);
    paintJack (g, { pedalArea.getCentreX(), pedalArea.getY() }, 0.0f);

    const auto body = roundedRect (pedalArea, pedalCorner);
    Shading::dropShadow (g, body, juce::Colours::black.withAlpha (0.75f), 22, { 0, 10 });
    Shading::dropShadow (g, body, juce::Colours::black.withAlpha (0.6f), 4, { 0, 2 });

    // Die-cast rim: lit along the top edge, in shade along the bottom.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd9dadb), pedalArea.getTopLeft(), juce::Colour (0xff7b7c7d), pedalArea.getBottomLeft(), false));
    g.fillPath (body);

    const auto faceArea = pedalArea.reduced (pedalRim);
    // The corner shrinks by the rim, 18 - 4 = 14, so the rim keeps an even width round the
    // corners.
    const auto face = roundedRect (faceArea, pedalCorner - pedalRim);
    g.setGradientFill (juce::ColourGradient (pedalFaceTop, faceArea.getTopLeft(), pedalFaceBottom, faceArea.getBottomLeft(), false));
    g.fillPath (face);

    g.saveState();
    // The sheen and grain are clipped to the face's rounded outline, and restoreState lifts the
    // clip before the bevel is drawn.
    g.reduceClipRegion (face);
    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.45f), faceArea.getTopLeft().translated (30.0f, 20.0f),
                                juce::Colours::white.withAlpha (0.0f), faceArea.getTopLeft().translated (280.0f, 200.0f), true);
    g.setGradientFill (sheen);
    g.fillRect (faceArea);
    NoiseTexture::paintGrain (g, faceArea, 0.09f, 3);
    g.restoreState();

    // The bevel between rim and face: a dark seam with a bright lip above it.
    g.setColour (juce::Colours::black.withAlpha (0.25f));
    g.strokePath (face, juce::PathStrokeType (0.8f));
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.9f), faceArea.getTopLeft(),
                                             juce::Colours::white.withAlpha (0.0f), faceArea.getTopLeft().translated (0.0f, 60.0f), false));
    // The lip is stroked 0.8 px inside the face and fades out over the face's top 60 px.
    g.strokePath (roundedRect (faceArea.reduced (0.8f), pedalCorner - pedalRim - 0.8f), juce::PathStrokeType (0.9f));

    const auto inset = 16.0f;
    // Screws sit 16 px in from each corner of the face.
    for (const auto corner : { faceArea.getTopLeft().translated (inset, inset), faceArea.getTopRight().translated (-inset, inset),
                               faceArea.getBottomLeft().translated (inset, -inset), faceArea.getBottomRight().translated (-inset, -inset) })
        ScrewPainter::paint (g, corner, 5.5f, corner.x * 0.23f + corner.y * 0.07f);

    const auto mark = juce::Rectangle<float> (120.0f, 14.0f).withCentre ({ faceArea.getCentreX(), faceArea.getBottom() - inset });
    // The mark is drawn first in pale white 0.6 px lower, then in charcoal on top, so a pale edge
    // shows beneath it.
    drawMakerMark (g, mark.translated (0.0f, 0.6f), 11.0f, juce::Colours::white.withAlpha (0.7f), juce::Colours::white.withAlpha (0.7f), true);
    drawMakerMark (g, mark, 11.0f, colourCharcoal().withAlpha (0.8f), colourCharcoal(), true);
}

void BackgroundPainter::paintKnobSeat (juce::Graphics& g, juce::Rectangle<float> knob, const juce::String& caption)
{
    const auto centre = knob.getCentre();

    // The knob is rotated by the editor, so its cast shadow lives here, fixed below it.
    juce::Path disc;
    disc.addEllipse (circleArea (centre, OverdriveKnobPainter::skirtRadius));
    Shading::dropShadow (g, disc, juce::Colours::black.withAlpha (0.6f), 8, { 0, 5 });
    Shading::dropShadow (g, disc, juce::Colours::black.withAlpha (0.5f), 2, { 0, 1 });

    for (int i = 0; i < knobScaleTicks; ++i)
    {
        const auto proportion = (float) i / (float) (knobScaleTicks - 1);
        // Angles step evenly from knobStartAngle to knobEndAngle, so with 11 ticks each step is a
        // tenth of the sweep.
        const auto angle = EditorLayout::knobStartAngle + proportion * (EditorLayout::knobEndAngle - EditorLayout::knobStartAngle);
        // 11 / 2 is 5 in integer arithmetic, so the major ticks are both ends and the middle.
        const auto major = i == 0 || i == knobScaleTicks / 2 || i == knobScaleTicks - 1;
        const juce::Line<float> tick (centre.getPointOnCircumference (tickInner, angle),
                                      centre.getPointOnCircumference (major ? tickOuter + 1.5f : tickOuter, angle));
        juce::Path mark;
        mark.startNewSubPath (tick.getStart());
        mark.lineTo (tick.getEnd());
        const juce::PathStrokeType stroke (major ? 1.6f : 1.1f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
        g.setColour (juce::Colours::white.withAlpha (0.8f));
        g.strokePath (mark, stroke, juce::AffineTransform::translation (0.0f, 0.6f));
        g.setColour (colourCharcoal());
        g.strokePath (mark, stroke);
    }

    // Caption between the ends of the scale, printed as on the real thing.
    const auto font = fontBold (11.0f).withExtraKerningFactor (0.14f);
    // The 80 × 14 caption box is centred 44 px below the knob and nudged right by 0.07 × the font
    // height, e.g. 0.77 px at 11.
    const auto area = juce::Rectangle<float> (80.0f, 14.0f).withCentre (centre.translated (font.getHeight() * 0.07f, captionDrop));
    g.setFont (font);
    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.drawText (caption, area.translated (0.0f, 0.6f), juce::Justification::centred, false);
    g.setColour (colourCharcoal());
    g.drawText (caption, area, juce::Justification::centred, false);
}

void BackgroundPainter::paintNamePlate (juce::Graphics& g)
{
    const auto plate = roundedRect (namePlateArea, 6.0f);

    g.setColour (juce::Colours::white.withAlpha (0.8f));
    g.fillPath (plate, juce::AffineTransform::translation (0.0f, 0.8f));
    g.setGradientFill (juce::ColourGradient (colourCharcoal(), namePlateArea.getTopLeft(), colourNearBlack(), namePlateArea.getBottomLeft(), false));
    g.fillPath (plate);
    NoiseTexture::paintGrain (g, namePlateArea, 0.04f, 4);
    Shading::innerShadow (g, plate, juce::Colours::black.withAlpha (0.8f), 3, { 0, 1 });

    const auto title = fontJostBlack (21.0f).withExtraKerningFactor (0.06f);
    g.setFont (title);
    g.setColour (colourOffWhite());
    // The title line is the plate less 3 px at the top and 12 px at the bottom, 23 px tall, nudged
    // right by 0.03 × the font height.
    g.drawText ("PORVISCO", namePlateArea.withTrimmedBottom (12.0f).withTrimmedTop (3.0f).translated (title.getHeight() * 0.03f, 0.0f),
                juce::Justification::centred, false);

    // Pink rule either side of the subtitle.
    const auto subtitleArea = namePlateArea.withTop (namePlateArea.getBottom() - 13.0f).withTrimmedBottom (4.0f);
    const auto subtitle = fontBold (7.0f).withExtraKerningFactor (0.4f);
    const auto width = subtitle.getStringWidthFloat ("OVERDRIVE") - 0.4f * subtitle.getHeight();
    g.setFont (subtitle);
    g.setColour (colourAccentPink());
    // The text box is moved right by 0.2 × the font height, half of the spacing taken off width.
    g.drawText ("OVERDRIVE", subtitleArea.translated (0.2f * subtitle.getHeight(), 0.0f), juce::Justification::centred, false);

    const auto ruleY = subtitleArea.getCentreY() - 0.5f;
    // Each rule runs from 14 px inside the plate's edge to gap px from its centre, where gap is
    // half the measured text width plus 6. Each rule is therefore 90 - 14 - gap px long.
    const auto gap = width / 2.0f + 6.0f;
    g.fillRect (juce::Rectangle<float> (namePlateArea.getX() + 14.0f, ruleY, namePlateArea.getWidth() / 2.0f - 14.0f - gap, 1.0f));
    g.fillRect (juce::Rectangle<float> (namePlateArea.getCentreX() + gap, ruleY, namePlateArea.getWidth() / 2.0f - 14.0f - gap, 1.0f));
}
