#pragma once
// The program's body: the main window's hooks to the result pages, then the ten forms of the
// program, created once at start in this order and kept until the end. Each form's creation
// handler runs inside its creation, so a handler sees only the forms before it.
void CreateProgramForms();
