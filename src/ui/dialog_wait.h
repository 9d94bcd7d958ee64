#pragma once

class QDialog;

// Shows a dialog and waits for it in a local event loop, like QDialog::exec,
// but modal only to the program's own windows (Qt::WindowModal): the tray
// icon and its menu keep answering, so a command chosen meanwhile can be
// refused with a message instead of going unheard. Returns the dialog's
// result; Rejected when the dialog is destroyed while it shows.
int WaitForDialog(QDialog* dialog);
