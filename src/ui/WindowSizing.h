#pragma once

class QWidget;

// Qt takes a window's least size from its layout but leaves height-for-width out of it: at the
// least width a word-wrapped label needs more lines than the least height holds, and is cut off.
// From now on, whenever the window is shown or its layout is redone (a font, a text, a control's
// least size changed), its least height is what its layout needs at its least width.
void keepMinimumHeightForWidth(QWidget* window);
