/*
 * Turns editor problems into what the window shows: the message text, and the control left with
 * the focus.
 */
#include "editors/editor_problem.h"

std::string MessageText(const EditorProblem& problem, const LanguageTable& table)
{
    return problem.Entry == EditorProblem::NoEntry ? problem.Text : table.Entry(problem.Entry);
}

std::string FinalFocus(const EditorProblems& problems)
{
    // The search walks back from the last problem, so a later problem's control wins.
    for (auto it = problems.rbegin(); it != problems.rend(); ++it) {
        if (!it->Focus.empty())
            return it->Focus;
    }
    return {};
}
