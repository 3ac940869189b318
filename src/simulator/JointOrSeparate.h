#pragma once

#include <string>

// "Razem czy osobno": the tax of spouses taxed individually against joint taxation, from six
// numbers the user types. Nothing is read from or written to a data set.
struct JointOrSeparateInput {
    long double revenue1 = 0;          // Przychod1
    long double incomeDeductions1 = 0; // Odliczenia1
    long double taxDeductions1 = 0;    // Odliczenia11
    long double revenue2 = 0;          // Przychod2
    long double incomeDeductions2 = 0; // Odliczenia2
    long double taxDeductions2 = 0;    // Odliczenia22
};

// The texts of the result labels.
struct JointOrSeparateResult {
    std::string dochod1, dochod2, dochod3;
    std::string podatek1, podatek2, podatek3;
    std::string odliczenia33;
    std::string doZaplaty1, doZaplaty2, doZaplaty3;
    std::string osobno, razem;
};

JointOrSeparateResult CompareJointAndSeparate(const JointOrSeparateInput& input);
