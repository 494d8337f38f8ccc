/*
 * Records every answer a dialog's callbacks deliver, with its result and text, whether it ran on
 * the message thread, and how many dialogs the watched owner held at that moment. question and
 * prompt hand out callbacks that capture this log, so it must outlive every dialog given them.
 */
#pragma once

#include "DialogOwnerStandIn.h"
#include "dialog/Dialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The answers a dialog's caller received, and what held while each arrived. */
class AnswerLog
{
public:
    struct Answer
    {
        int result;
        juce::String text;
        bool onMessageThread;
        int openDialogs; // in the owner while the answer ran
    };

    explicit AnswerLog (DialogOwnerStandIn& ownerToWatch) : owner (&ownerToWatch) {}

    void record (int result, const juce::String& text = {})
    {
        // The owner is a SafePointer, so an answer arriving after the owner was deleted records -1
        // instead of a count.
        answers.push_back ({ result, text, juce::MessageManager::existsAndIsCurrentThread(), owner != nullptr ? owner->getDialogHostCount() : -1 });
    }

    KamDialog::QuestionCallback question()
    {
        return [this] (int result) { record (result); };
    }

    KamDialog::TextPromptCallback prompt()
    {
        return [this] (int result, const juce::String& text) { record (result, text); };
    }

    using ResultsWithTexts = std::vector<std::pair<int, juce::String>>;

    std::vector<int> results() const
    {
        std::vector<int> all;

        for (const auto& answer : answers)
            all.push_back (answer.result);

        return all;
    }

    ResultsWithTexts resultsWithTexts() const
    {
        ResultsWithTexts all;

        for (const auto& answer : answers)
            all.emplace_back (answer.result, answer.text);

        return all;
    }

    std::vector<Answer> answers;

private:
    juce::Component::SafePointer<DialogOwnerStandIn> owner;
};
