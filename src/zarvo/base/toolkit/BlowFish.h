#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zarvo::base::toolkit {

/// One 64-bit block. In a buffer each half is big-endian.
struct SBlock {
    std::uint32_t left = 0;
    std::uint32_t right = 0;

    bool operator==(const SBlock&) const = default;
};

/// The Blowfish cipher under one key.
class CBlowFish {
public:
    enum class Mode { ECB = 0, CBC = 1, CFB = 2 };

    /// Uses at most 56 key bytes and throws std::runtime_error if there are none. Every CBC or CFB
    /// call starts afresh from `chain`.
    CBlowFish(const unsigned char* key, std::size_t keyLength, const SBlock& chain = {});

    void Encrypt(SBlock& block) const;
    void Decrypt(SBlock& block) const;

    // These throw std::runtime_error unless the length is a positive multiple of 8.
    void Encrypt(unsigned char* buffer, std::size_t length, Mode mode) const;
    void Decrypt(unsigned char* buffer, std::size_t length, Mode mode) const;
    void Encrypt(const unsigned char* input, unsigned char* output, std::size_t length,
                 Mode mode) const;
    void Decrypt(const unsigned char* input, unsigned char* output, std::size_t length,
                 Mode mode) const;

private:
    static constexpr int kRounds = 16;
    using PArray = std::array<std::uint32_t, kRounds + 2>;
    using SBoxes = std::array<std::array<std::uint32_t, 256>, 4>;

    // Where every key schedule starts: the fraction of pi.
    static const PArray scm_auiInitP;
    static const SBoxes scm_auiInitS;

    [[nodiscard]] std::uint32_t _roundFunction(std::uint32_t half) const;
    template <class KeyIterator>
    void _runRounds(SBlock& block, KeyIterator key) const;

    /// The chaining block given at construction, where every CBC and CFB call starts.
    SBlock m_chain;
    PArray m_pArray;  ///< After the key schedule.
    SBoxes m_sBoxes;  ///< After the key schedule.
};

/// Text in the form the configuration server expects: PKCS #7 padding, Blowfish in ECB mode,
/// upper-case hexadecimal. An empty argument, and any failure, gives an empty string.
class BlowFish {
public:
    [[nodiscard]] static std::string Encode(const std::string& text, const std::string& key);
    [[nodiscard]] static std::string Decode(const std::string& hexText, const std::string& key);
};

}  // namespace zarvo::base::toolkit
