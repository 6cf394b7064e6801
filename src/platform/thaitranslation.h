#pragma once

// Puts Qt's own texts (message box buttons, the context menus of text boxes
// and scroll bars, the file and colour dialogs) into Thai, whatever the
// user's locale, so that every text the learner meets on the program's
// windows is Thai. Call it once, after the QApplication is constructed.
void installThaiTranslation();
