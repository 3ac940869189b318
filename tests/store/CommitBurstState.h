#pragma once

#include <string>

// The durability test's data set after commit number i: every state differs in many keys, in
// the lengths of values and in whether one section exists at all.
template <typename WriteKey, typename EraseSection>
void ApplyCommitBurstState(int i, WriteKey writeKey, EraseSection eraseSection) {
    writeKey("MAIN", "COUNTER", std::to_string(i));
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 20; ++k)
            writeKey("S" + std::to_string(s), "K" + std::to_string(k),
                     "zażółć-" + std::to_string(i) + "-" + std::string(i % 13, 'x'));
    if (i % 2 == 1)
        writeKey("Extra", "E", std::to_string(i));
    else
        eraseSection("Extra");
}

inline const std::string kCommitBurstSeed = "; zestaw do testu trwałości\r\n"
                                            "[MAIN]\r\nCOUNTER=0\r\n\r\n"
                                            "; komentarz, który musi przetrwać\r\n"
                                            "[S0]\r\nlinia bez znaku równości\r\n";
