/*
 * Maps announcement kinds and heights to Armenian texts and voice file names through fixed
 * switches. The three functions share no state and do not call one another. HeightText and
 * HeightWaveName accept the same thirteen heights, so a height added to one needs its case in the
 * other; a value without a case gives an empty CString.
 */
#include "model/announcement_texts.h"

#include "armscii.h"

CString AnnouncementText(int kind, bool lowerCase) {
  switch (kind) {
    // Only the terz standing alone changes case; the combined kinds below keep it in lower case
    // whatever lowerCase says.
    case 1: return CString(lowerCase ? "թերզ"_arm : "Թերզ"_arm);
    case 2: return CString("50");
    case 3: return CString("100");
    case 4: return CString("4 թուղթ"_arm);
    case 5: return CString("2 հատ թերզ"_arm);
    case 6: return CString("50, թերզ"_arm);
    case 7: return CString("2 հատ 50"_arm);
    case 8: return CString("100, թերզ"_arm);
    case 9: return CString("4 թուղթ, թերզ"_arm);
    case 10: return CString("4 թուղթ, 50"_arm);
    case 11: return CString("2 հատ 4 թուղթ"_arm);
    default: return CString();
  }
}

CString HeightText(int height) {
  switch (height) {
    case -14: return CString("Տուզ կոզռից"_arm);
    case -13: return CString("Կառոլյ կոզռից"_arm);
    case -12: return CString("Դամա կոզռից"_arm);
    case -11: return CString("Վալետ կոզռից"_arm);
    case -10: return CString("10 կոզռից"_arm);
    case -9: return CString("9 կոզռից"_arm);
    // A sequence is topped by at least a nine (7, 8, 9), so an 8 comes from four eights and needs
    // no trump form.
    case 8: return CString("8");
    case 9: return CString("9");
    case 10: return CString("10");
    case 11: return CString("Վալետ"_arm);
    case 12: return CString("Դամա"_arm);
    case 13: return CString("Կառոլյ"_arm);
    case 14: return CString("Տուզ"_arm);
    default: return CString();
  }
}

CString HeightWaveName(int height) {
  switch (height) {
    case -14: return CString("trumpA.wav");
    case -13: return CString("trumpK.wav");
    case -12: return CString("trumpQ.wav");
    case -11: return CString("trumpJ.wav");
    case -10: return CString("trump10.wav");
    case -9: return CString("trump9.wav");
    case 8: return CString("8.wav");
    case 9: return CString("9.wav");
    case 10: return CString("10.wav");
    case 11: return CString("J.wav");
    case 12: return CString("Q.wav");
    case 13: return CString("K.wav");
    case 14: return CString("A.wav");
    default: return CString();
  }
}
