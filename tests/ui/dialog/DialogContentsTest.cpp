/*
 * Checks the dialog contents' layouts, fonts, colours, button texts and text field set-up, and the
 * measureTextWidth the header layout rests on. Children are found through DialogChildren by the
 * text they show or the name they carry, and layoutOf gathers their bounds into a Layout that is
 * compared part by part. Expected boxes are written in terms of p, the measured width of the
 * header prefix, so they hold whatever the font's metrics.
 */
#include "dialog/ConfirmContent.h"
#include "dialog/MeasureTextWidth.h"
#include "dialog/PresetNameContent.h"
#include "dialog/TextInputContent.h"
#include "lookandfeel/EmbeddedFonts.h"
#include "lookandfeel/Palette.h"

#include "DialogChildren.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

using namespace KamDialog;
using Box = juce::Rectangle<int>;

namespace
{
// The header's fixed prefix; its label is found by this text, and its width sets where the title
// starts.
const juce::String prefixText ("kamVOX  |");

// The header prefix's width: its text as measured in its font.
int prefixWidth()
{
    return measureTextWidth (prefixText, fontBold (16.0f));
}

// Bounds of the six parts; an empty box stands for a part that is absent or hidden.
struct Layout
{
    Box prefix, title, message, field, confirm, cancel;
};

Layout layoutOf (juce::Component& content, const juce::String& title, const juce::String& message,
                 const juce::String& confirmName, const juce::String& cancelName, bool hasField)
{
    using namespace DialogChildren;
    // A hidden cancel button counts as an empty box, so the one-button case expects {} for it.
    return { label (content, prefixText).getBounds(),
             label (content, title).getBounds(),
             label (content, message).getBounds(),
             hasField ? field (content).getBounds() : Box(),
             button (content, confirmName).getBounds(),
             button (content, cancelName).isVisible() ? button (content, cancelName).getBounds() : Box() };
}

// Compared one part at a time so that a failure names the part that moved.
void expectLayout (const Layout& actual, const Layout& expected, const char* trace)
{
    EXPECT_EQ (actual.prefix, expected.prefix) << trace;
    EXPECT_EQ (actual.title, expected.title) << trace;
    EXPECT_EQ (actual.message, expected.message) << trace;
    EXPECT_EQ (actual.field, expected.field) << trace;
    EXPECT_EQ (actual.confirm, expected.confirm) << trace;
    EXPECT_EQ (actual.cancel, expected.cancel) << trace;
}

// Fonts match when they share a typeface object and a height; no other attribute is compared.
bool sameFont (const juce::Font& actual, const juce::Font& expected)
{
    return actual.getTypefacePtr() == expected.getTypefacePtr() && actual.getHeight() == expected.getHeight();
}
} // namespace

//==============================================================================
TEST (DialogContentsTest, TheQuestionLaysOutItsHeaderMessageAndOneOrTwoButtons)
{
    const auto p = prefixWidth();
    // A zero width would leave the prefix box empty and the title's start unchecked, so the test
    // stops here.
    ASSERT_GT (p, 0);

    // Buttons are 128 wide with 20 between them, 276 in all, centred: (480 - 276) / 2 = 102 and
    // 102 + 148 = 250, while a lone confirm sits at (480 - 128) / 2 = 176. They sit 44 above the
    // bottom, so y is 180 - 44 = 136, 100 - 44 = 56 and 30 - 44 = -14. The header row is the width
    // less 12 on each side, 480 - 24 = 456, and the message is the width less 14 on each side.
    const struct
    {
        const char* name;
        juce::Point<int> size;
        const char* cancelText;
        Layout expected;
    } cases[] = {
        { "two buttons", { 480, 180 }, "Cancel", { { 12, 6, p, 28 }, { 12 + p, 6, 456 - p, 28 }, { 14, 46, 452, 68 }, {}, { 102, 136, 128, 32 }, { 250, 136, 128, 32 } } },
        { "confirm alone", { 480, 180 }, "", { { 12, 6, p, 28 }, { 12 + p, 6, 456 - p, 28 }, { 14, 46, 452, 68 }, {}, { 176, 136, 128, 32 }, {} } },
        // Short: the message shrinks; the buttons' x truncates towards zero ((275 - 276) / 2 is 0).
        { "275 x 100", { 275, 100 }, "Cancel", { { 12, 6, p, 28 }, { 12 + p, 6, 251 - p, 28 }, { 14, 46, 247, 48 }, {}, { 0, 56, 128, 32 }, { 148, 56, 128, 32 } } },
        // Narrower than the prefix: it gets the whole row, the title nothing.
        { "60 x 30", { 60, 30 }, "Cancel", { { 12, 6, 36, 18 }, { 48, 6, 0, 18 }, { 14, 36, 32, 0 }, {}, { -108, -14, 128, 32 }, { 40, -14, 128, 32 } } },
    };

    for (const auto& c : cases)
    {
        ConfirmContent content ("Overwrite Preset", "It exists.", "Overwrite", c.cancelText);
        // A new ConfirmContent starts at 480 x 180 before the test resizes it.
        EXPECT_EQ (content.getBounds(), Box (0, 0, 480, 180)) << c.name;

        content.setSize (c.size.x, c.size.y);
        // An empty cancel text still makes a button, hidden and named "CANCEL", so it is looked up
        // by that name.
        expectLayout (layoutOf (content, "Overwrite Preset", "It exists.", "Overwrite", juce::String (c.cancelText).isEmpty() ? "CANCEL" : c.cancelText, false),
                      c.expected, c.name);
    }
}

// Fields are the width less 24 on each side, 480 - 48 = 432, and buttons again sit 44 above the
// bottom: 384 - 44 = 340 and 192 - 44 = 148. A multi-line field is 212 high, a one-line field 32.
TEST (DialogContentsTest, ThePromptsLayOutTheirFieldsBetweenMessageAndButtons)
{
    const auto p = prefixWidth();

    const struct
    {
        const char* name;
        std::function<std::unique_ptr<TextInputContent>()> make;
        Box size;
        Layout expected;
    } cases[] = {
        { "several lines", [] { return std::make_unique<TextInputContent> ("Notes", "Write it down", "", false); }, { 0, 0, 480, 384 }, { { 12, 6, p, 36 }, { 12 + p, 6, 456 - p, 36 }, { 12, 54, 456, 28 }, { 24, 94, 432, 212 }, { 102, 340, 128, 32 }, { 250, 340, 128, 32 } } },
        { "one line", [] { return std::make_unique<TextInputContent> ("Notes", "Write it down", "", true); }, { 0, 0, 480, 384 }, { { 12, 6, p, 36 }, { 12 + p, 6, 456 - p, 36 }, { 12, 54, 456, 28 }, { 24, 88, 432, 32 }, { 102, 340, 128, 32 }, { 250, 340, 128, 32 } } },
        { "preset name", [] { return std::make_unique<PresetNameContent> ("Notes", "Write it down", ""); }, { 0, 0, 480, 192 }, { { 12, 6, p, 36 }, { 12 + p, 6, 456 - p, 36 }, { 12, 74, 456, 16 }, { 24, 96, 432, 32 }, { 102, 148, 128, 32 }, { 250, 148, 128, 32 } } },
    };

    for (const auto& c : cases)
    {
        const auto content = c.make();
        EXPECT_EQ (content->getBounds(), c.size) << c.name;
        expectLayout (layoutOf (*content, "Notes", "Write it down", "CONFIRM", "CANCEL", true), c.expected, c.name);
    }

    // A preset-name prompt too short for its margin keeps the message under the header row.
    PresetNameContent cramped ("Notes", "Write it down", "");
    // At 100 high the buttons move up to 100 - 44 = 56, while the message stays at y 54, below the
    // header row, which ends at 6 + 36 = 42.
    cramped.setSize (480, 100);
    expectLayout (layoutOf (cramped, "Notes", "Write it down", "CONFIRM", "CANCEL", true),
                  { { 12, 6, p, 36 }, { 12 + p, 6, 456 - p, 36 }, { 12, 54, 456, 16 }, { 24, 76, 432, 32 }, { 102, 56, 128, 32 }, { 250, 56, 128, 32 } }, "cramped");
}

TEST (DialogContentsTest, ButtonsShowTheirTextsInUpperCaseAndKeepTheirNames)
{
    const struct
    {
        const char* confirmText;
        const char* cancelText;
        const char* confirmName;
        const char* confirmShown;
        const char* cancelShown;
        bool cancelVisible;
    } cases[] = {
        { "Overwrite", "Cancel", "Overwrite", "OVERWRITE", "CANCEL", true },
        { "delete", "keep it", "delete", "DELETE", "KEEP IT", true },
        { "OK", "", "OK", "OK", "CANCEL", false },
        { "", "", "OK", "OK", "CANCEL", false },
    };

    for (const auto& c : cases)
    {
        ConfirmContent content ("Title", "Message", c.confirmText, c.cancelText);
        // An empty confirm text gives a button both named and showing "OK"; an empty cancel text
        // gives a hidden one named "CANCEL".
        const juce::String cancelName (juce::String (c.cancelText).isEmpty() ? "CANCEL" : c.cancelText);
        auto& confirm = DialogChildren::button (content, c.confirmName);
        auto& cancel = DialogChildren::button (content, cancelName);

        // The shown text is upper-cased while the name keeps the caller's spelling, which is what
        // DialogChildren::button looks up.
        EXPECT_EQ (confirm.getButtonText(), c.confirmShown) << c.confirmText;
        EXPECT_EQ (cancel.getButtonText(), c.cancelShown) << c.cancelText;
        EXPECT_EQ (cancel.isVisible(), c.cancelVisible) << c.cancelText;
    }

    PresetNameContent prompt ("Save Preset", "Enter a name", "My Preset");
    EXPECT_EQ (DialogChildren::button (prompt, "CONFIRM").getButtonText(), "CONFIRM");
    EXPECT_TRUE (DialogChildren::button (prompt, "CANCEL").isVisible());
}

TEST (DialogContentsTest, TextsAndButtonsUseTheirFontsColoursAndPlaces)
{
    ConfirmContent question ("Delete Preset", "Sure?", "Delete", "Cancel");
    PresetNameContent prompt ("Save Preset", "Enter a name", "My Preset");
    TextInputContent notes ("Notes", "Write it down", "", false);

    // All three content kinds share one header, checked the same way.
    for (auto* content : std::initializer_list<juce::Component*> { &question, &prompt, &notes })
    {
        auto& prefix = DialogChildren::label (*content, prefixText);
        EXPECT_TRUE (sameFont (prefix.getFont(), fontBold (16.0f)));
        EXPECT_EQ (prefix.findColour (juce::Label::textColourId), colourOffWhite());
        EXPECT_EQ (prefix.getJustificationType(), juce::Justification::centredLeft);

        // The prefix, the title and the message come first, in that order.
        EXPECT_EQ (content->getIndexOfChildComponent (&prefix), 0);
    }

    auto& title = DialogChildren::label (question, "Delete Preset");
    EXPECT_TRUE (sameFont (title.getFont(), fontMedium (16.0f)));
    EXPECT_EQ (title.findColour (juce::Label::textColourId), colourOffWhite());
    EXPECT_EQ (title.getJustificationType(), juce::Justification::centredLeft);
    EXPECT_EQ (question.getIndexOfChildComponent (&title), 1);

    // A message may name a preset, in any script.
    auto& message = DialogChildren::label (question, "Sure?");
    EXPECT_TRUE (sameFont (message.getFont(), fontMediumWithFallback (16.0f)));
    EXPECT_EQ (message.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_EQ (message.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (question.getIndexOfChildComponent (&message), 2);

    EXPECT_TRUE (sameFont (DialogChildren::label (prompt, "Enter a name").getFont(), fontMediumWithFallback (15.0f)));
    EXPECT_TRUE (sameFont (DialogChildren::label (notes, "Write it down").getFont(), fontMediumWithFallback (16.0f)));

    // Filled dark bars with white text: the bar's edge, and somewhere in its text.
    auto& confirm = DialogChildren::button (question, "Delete");
    const auto bar = PixelProbe::snapshotOf (confirm);
    EXPECT_TRUE (PixelProbe::pixelNear (bar, 6, 16, colourCharcoal(), 0));

    auto whitePixels = 0;

    for (int y = 0; y < bar.getHeight(); ++y)
        for (int x = 0; x < bar.getWidth(); ++x)
            whitePixels += PixelProbe::storedPixel (bar, x, y).getInARGBMaskOrder() == 0xffffffff ? 1 : 0;

    // More than 20 pixels of exactly opaque white show that the caption was drawn in white, beyond
    // any blended edges.
    EXPECT_GT (whitePixels, 20);
}

TEST (DialogContentsTest, TheTextFieldIsSetUpForOneLineOrSeveral)
{
    for (const auto returnConfirms : { true, false })
    {
        TextInputContent content ("Title", "Message", "Fat Solo", returnConfirms);
        auto& field = DialogChildren::field (content);

        EXPECT_EQ (content.returnKeyConfirms(), returnConfirms);
        EXPECT_EQ (field.isMultiLine(), ! returnConfirms);
        EXPECT_EQ (field.getReturnKeyStartsNewLine(), ! returnConfirms);
        EXPECT_EQ (field.getText(), "Fat Solo");
        EXPECT_TRUE (sameFont (field.getFont(), fontMediumWithFallback (16.0f)));
        EXPECT_EQ (field.getJustificationType(), juce::Justification::centred);
        EXPECT_TRUE (field.isPopupMenuEnabled());
        EXPECT_FALSE (field.isReadOnly());

        // Each colour id paired with the ARGB the field must hold; a fully transparent outline,
        // focused or not, means no outline shows.
        const std::pair<int, juce::uint32> colours[] = {
            { juce::TextEditor::backgroundColourId, 0xff2d2d2d },
            { juce::TextEditor::textColourId, 0xffffffff },
            { juce::TextEditor::outlineColourId, 0x00000000 },
            { juce::TextEditor::focusedOutlineColourId, 0x00000000 },
            { juce::TextEditor::highlightColourId, 0x42d368ac },
            { juce::TextEditor::highlightedTextColourId, 0xffffffff },
            { juce::CaretComponent::caretColourId, 0xffd368ac },
            { juce::ScrollBar::thumbColourId, 0x80ffffff },
            { juce::ScrollBar::trackColourId, 0xff383838 },
        };

        // A failure prints the id in hex to tell which colour differs.
        for (const auto& [id, argb] : colours)
            EXPECT_EQ (field.findColour (id).getARGB(), argb) << juce::String::toHexString (id);
    }
}

TEST (DialogContentsTest, TextLongerThanTheFieldStaysClearOfItsRoundedEnds)
{
    // Scrolled to either end of a line far wider than the field: no glyph is drawn in the 12
    // pixels at either end, where the field's corners round off.
    PresetNameContent prompt ("Save Preset", "Enter a name", juce::String::repeatedString ("Wide Name ", 8) + "END");
    auto& field = DialogChildren::field (prompt);

    // The caret is moved to each end in turn so that the editor scrolls the long text against that
    // end of the field.
    for (const auto atEnd : { true, false })
    {
        if (atEnd)
            field.moveCaretToEnd();
        else
            field.moveCaretToTop (false);

        const auto image = PixelProbe::snapshotOf (field);
        auto brightestAtTheEnds = 0;

        // Columns 0 to 11 and the last 12 are sampled, including the innermost of each, 11 and
        // width - 12; white text would raise the green channel well above the charcoal's.
        for (int y = 0; y < image.getHeight(); ++y)
            for (const auto x : { 0, 4, 8, 11, image.getWidth() - 12, image.getWidth() - 8, image.getWidth() - 4, image.getWidth() - 1 })
                brightestAtTheEnds = juce::jmax (brightestAtTheEnds, (int) PixelProbe::storedPixel (image, x, y).getGreen());

        // Nothing lighter than the field's own charcoal.
        EXPECT_LE (brightestAtTheEnds, (int) colourCharcoal().getGreen()) << (atEnd ? "end" : "start");
    }
}

//==============================================================================
TEST (MeasureTextWidthTest, MeasuresTheGlyphsFromFirstToLastRoundedUp)
{
    const auto font = fontBold (16.0f);

    // The exact ink width of the prefix from its first glyph to its last, as a float.
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, prefixText, 0.0f, 0.0f);
    const auto exact = glyphs.getBoundingBox (0, -1, false).getWidth();

    const auto width = measureTextWidth (prefixText, font);
    // measureTextWidth rounds up, so exact <= width < exact + 1.
    EXPECT_GE ((float) width, exact);
    EXPECT_LT ((float) width, exact + 1.0f);

    // White space at either end does not count; inside the text it does.
    EXPECT_EQ (measureTextWidth ("  " + prefixText + "   ", font), width);
    // Four spaces inside the text, against two in the prefix, make it wider.
    EXPECT_GT (measureTextWidth ("kamVOX    |", font), width);
    EXPECT_EQ (measureTextWidth ("   ", font), 0);
    EXPECT_EQ (measureTextWidth ({}, font), 0);

    // The font matters: the bold prefix is wider than in the medium weight, and twice as wide at
    // twice the size.
    EXPECT_GT (width, measureTextWidth (prefixText, fontMedium (16.0f)));
    // Doubling the size roughly doubles the width; the tolerance of 2 covers rounding up at each
    // size.
    EXPECT_NEAR (measureTextWidth (prefixText, fontBold (32.0f)), 2 * width, 2);
}
