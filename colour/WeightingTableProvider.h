#pragma once
// Hands a calculator the weighting table and white point of an observer and illuminant: the built-in
// 10-nm blocks, and 1-nm weightings built from the colour-matching functions and an illuminant
// spectrum, the user illuminants included. Each provider holds the shared user-illuminant store for
// as long as it lives, and loads the store from its file when it is created.

class UserIlluminantStore;

class WeightingTableProvider {
public:
    WeightingTableProvider();
    ~WeightingTableProvider();
    WeightingTableProvider(const WeightingTableProvider&) = delete;
    WeightingTableProvider& operator=(const WeightingTableProvider&) = delete;

    // Observer 2 or 10, illuminant code 1 .. 14; false, with nothing written, for anything else.
    bool getWeighting10nm(int observer, int illuminant, double W[3][43], double white[3]) const;

    // W = cmf x S normalised to sum(W_Y) = 100, white = row sums. Observer 10 selects the 10-degree
    // functions, any other value the 2-degree ones; 101 .. 103 are the user illuminants; codes without
    // a spectrum of their own (2, 14 and unknown codes) take illuminant C. An illuminant without light
    // (a user illuminant never set) gives 0: weights 0 and a white point of FLT_MAX.
    short getWeighting1nm(int observer, int illuminant, double W[3][401], double white[3]) const;

    UserIlluminantStore& userIlluminants() const { return *m_store; }

private:
    const double* spectrum(int illuminant) const;

    UserIlluminantStore* m_store;
};
