#pragma once
#include <cstdint>
#include <string>

// The live comparison of the game being played with its board; this base knows nothing.
class BasePhbRealTime {
public:
    virtual ~BasePhbRealTime() = default;
    virtual int64_t GetRank() { return 0; }
    virtual int64_t GetPreScore() { return 0; }
    virtual int64_t GetMyRank() { return 0; }
    virtual void Refash() {}
    virtual void UpdateScore(int32_t /*score*/) {}
    virtual void BeginLoadScore(const std::string& /*url*/) {}
};
