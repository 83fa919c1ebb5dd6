#pragma once
// The storage-tank screen: controls and handlers, a part of the main window.
class TVORNForm;

class TStorageScreen {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateStorageScreen(TVORNForm& Form);
};
