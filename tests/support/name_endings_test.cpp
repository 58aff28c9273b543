// The endings of Armenian names: the definite article and the genitive, decided by the
// name's last byte.
#include "support/name_endings.h"

#include <gtest/gtest.h>

#include "armscii.h"

TEST(NameEndingsTest, ArticleAndGenitiveByTheLastLetter) {
  struct Case {
    const char* name;
    const char* article;
    const char* genitive;
  } cases[] = {
      {"Սոնա"_arm, "Սոնան"_arm, "Սոնայի"_arm},           // ա
      {"ՍՈՆԱ"_arm, "ՍՈՆԱն"_arm, "ՍՈՆԱյի"_arm},           // Ա
      {"Մարո"_arm, "Մարոն"_arm, "Մարոյի"_arm},           // ո
      {"ԱՐՈ"_arm, "ԱՐՈն"_arm, "ԱՐՈյի"_arm},              // Ո
      {"Անի"_arm, "Անին"_arm, "Անիի"_arm},               // ի
      {"ԱՆԻ"_arm, "ԱՆԻն"_arm, "ԱՆԻի"_arm},               // Ի
      {"Նունե"_arm, "Նունեն"_arm, "Նունեի"_arm},         // ե
      {"ՆՈՒՆԵ"_arm, "ՆՈՒՆԵն"_arm, "ՆՈՒՆԵի"_arm},         // Ե
      {"Բարեէ"_arm, "Բարեէն"_arm, "Բարեէի"_arm},  // է
      {"ԷԷ"_arm, "ԷԷն"_arm, "ԷԷի"_arm},                  // Է
      {"Մհերը"_arm, "Մհերըն"_arm, "Մհերըի"_arm},  // ը
      {"ԸԸ"_arm, "ԸԸն"_arm, "ԸԸի"_arm},                  // Ը
      {"Ռաֆօ"_arm, "Ռաֆօն"_arm, "Ռաֆօի"_arm},            // օ
      {"ՕՕ"_arm, "ՕՕն"_arm, "ՕՕի"_arm},                  // Օ
      {"Կու"_arm, "Կուն"_arm, "Կուի"_arm},               // ւ
      {"ԿՈՒ"_arm, "ԿՈՒն"_arm, "ԿՈՒի"_arm},               // Ւ
      {"Dana", "Danaն"_arm, "Danaի"_arm},                // Latin vowels, either case
      {"ANNE", "ANNEն"_arm, "ANNEի"_arm},
      {"Mimi", "Mimiն"_arm, "Mimiի"_arm},
      {"ODO", "ODOն"_arm, "ODOի"_arm},
      {"Lulu", "Luluն"_arm, "Luluի"_arm},
      {"Արամ"_arm, "Արամը"_arm, "Արամի"_arm},            // consonants
      {"Գագիկ"_arm, "Գագիկը"_arm, "Գագիկի"_arm},
      {"և"_arm, "ևը"_arm, "ևի"_arm},                     // the ligature is no vowel
      {"Sam", "Samը"_arm, "Samի"_arm},
      {"Ani7", "Ani7ը"_arm, "Ani7ի"_arm},
      {"", "ը"_arm, "ի"_arm},                           // an empty name
  };
  for (const Case& c : cases) {
    const CString name(c.name);
    EXPECT_EQ(AddDefiniteArticle(name), CString(c.article)) << platform::armscii::ToUtf8(c.name);
    EXPECT_EQ(AddGenitiveSuffix(name), CString(c.genitive)) << platform::armscii::ToUtf8(c.name);
  }
}
