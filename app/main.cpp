// The program's entry. The application object is the first global object; the other
// global state of the program lives with the area that owns it (the message step's
// dialog set in support/, the trump in model/, the card size in model/).
#include "app/kemo_app.h"

CKemoApp g_App;

int main() { return AfxWinMain(); }
