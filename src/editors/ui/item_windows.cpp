/*
 * Builds the six editor and list windows from the main window and registers each one, first with
 * the language windows and then with the colour windows, using that window's own static binding
 * tables. The remind list is also held weakly so the check timer can refill it.
 */
#include "editors/ui/item_windows.h"

#include "app/ui/tform1.h"
#include "editors/ui/tform2.h"
#include "editors/ui/tform3.h"
#include "editors/ui/tform4.h"
#include "editors/ui/tform5.h"
#include "editors/ui/tform6.h"
#include "editors/ui/tform7.h"

#include <QPointer>

namespace {

template <class Form>
Form* Create(TForm1* form1)
{
    auto* form = new Form(form1);
    form1->LanguageWindows.Register(form, Form::LanguageBindings());
    form1->ColorWindows.Register(form, Form::ColorBindings());
    return form;
}

} // namespace

void CreateItemWindows(TForm1* form1)
{
    form1->Form2 = Create<TForm2>(form1);
    form1->Form3 = Create<TForm3>(form1);
    form1->Form4 = Create<TForm4>(form1);
    auto* form5 = Create<TForm5>(form1);
    form1->Form5 = form5;
    form1->Form6 = Create<TForm6>(form1);
    form1->Form7 = Create<TForm7>(form1);
    // A reminder that fell due leaves the list the user is looking at.
    form1->RefreshRemindList = [list = QPointer<TForm5>(form5)] {
        // QPointer becomes null once the list window is destroyed, so the callback then does
        // nothing instead of reaching a deleted window.
        if (list)
            list->RefillKeepingSelection();
    };
}
