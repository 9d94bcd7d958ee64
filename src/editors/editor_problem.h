#pragma once

#include "settings/language_table.h"

#include <string>
#include <vector>

// One refusal of an editor's checks, as the window reports it: a message in
// the Information box (OK only), then the focus to the faulty control.
struct EditorProblem {
    // The message's language entry, or NoEntry when Text is the message (the
    // application's standard report of a number or date that does not convert).
    static constexpr int NoEntry = -1;
    int Entry = NoEntry;
    std::string Text;
    // The objectName of the control that takes the focus; empty: it stays.
    std::string Focus;

    bool operator==(const EditorProblem&) const = default;
};

// The problems of one press of the add button, in the order they are shown.
// The focus ends on the control of the last one that names a control.
using EditorProblems = std::vector<EditorProblem>;

// The text the Information box shows for a problem.
std::string MessageText(const EditorProblem& problem, const LanguageTable& table);

// The control that has the focus after all the problems were shown; empty
// when none of them moves it.
std::string FinalFocus(const EditorProblems& problems);

// The controls the checks name.
namespace EditorControl {
inline constexpr const char* DatePicker = "DateTimePicker01";
inline constexpr const char* Hours = "cmbHours";
inline constexpr const char* Minutes = "cmbMinutes";
inline constexpr const char* Title = "editTitle";
inline constexpr const char* Name = "editName";
} // namespace EditorControl
