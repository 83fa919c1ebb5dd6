#pragma once
// The form of the result pages: the preview window, the seventh form the program's body
// creates at start; the pointer goes back to null when the form is destroyed.
class TPreviewDlg;

extern TPreviewDlg* PreviewDlg;
