// The endings an Armenian name takes in the game's sentences. Names are ArmSCII-8 bytes
// and may be typed in Latin letters too; only the name's last byte decides.
#pragma once
#include "cstring.h"

// The name with its definite article: "ն" after a vowel (ա ե է ը ի ո օ ւ, their capitals,
// or a Latin a e i o u in either case), "ը" after anything else; an empty name gives "ը".
CString AddDefiniteArticle(const CString& name);

// The name in the genitive: "յի" after ա or ո (either case), "ի" after anything else; an
// empty name gives "ի".
CString AddGenitiveSuffix(const CString& name);
