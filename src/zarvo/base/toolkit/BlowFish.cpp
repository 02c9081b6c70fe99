/*
 * Implements the Blowfish block cipher, three ways of running it over a buffer, and a text form on
 * top. The constructor mixes the key into the tables, which stay unchanged afterwards, so the
 * encrypting and decrypting methods can be const. The buffer methods pass through transformBlocks,
 * which handles byte order and the length check while a lambda does the chaining. BlowFish adds
 * padding and hexadecimal digits around ECB mode and turns exceptions into an empty string.
 */
#include "zarvo/base/toolkit/BlowFish.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "zarvo/base/toolkit/HexText.h"

namespace zarvo::base::toolkit {
namespace {

constexpr std::size_t kBlockSize = 8;
constexpr std::size_t kMaxKeyLength = 56;

SBlock operator^(const SBlock& a, const SBlock& b) {
    return {a.left ^ b.left, a.right ^ b.right};
}

std::uint32_t loadBigEndian(const unsigned char* bytes) {
    // The first byte is widened before the shift because a set top bit would not fit the int it is
    // otherwise promoted to.
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void storeBigEndian(std::uint32_t word, unsigned char* bytes) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(word >> (24 - 8 * i));
    }
}

/// `input` and `output` may be the same buffer.
template <class Transform>
void transformBlocks(const unsigned char* input, unsigned char* output, std::size_t length,
                     Transform transform) {
    if (length == 0 || length % kBlockSize != 0)
        throw std::runtime_error("Incorrect buffer length");
    for (std::size_t at = 0; at < length; at += kBlockSize) {
        // Both halves are read before either is written, which is what lets input and output be
        // the same buffer.
        const SBlock block = transform({loadBigEndian(input + at), loadBigEndian(input + at + 4)});
        storeBigEndian(block.left, output + at);
        storeBigEndian(block.right, output + at + 4);
    }
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

CBlowFish cipherFor(const std::string& key) {
    return {reinterpret_cast<const unsigned char*>(key.data()), key.size()};
}

}  // namespace

CBlowFish::CBlowFish(const unsigned char* key, std::size_t keyLength, const SBlock& chain)
    : m_chain(chain), m_pArray(scm_auiInitP), m_sBoxes(scm_auiInitS) {
    if (keyLength == 0) throw std::runtime_error("Incorrect key length");
    // Key bytes past the 56th are ignored, so two keys that differ only there give the same
    // cipher.
    keyLength = std::min(keyLength, kMaxKeyLength);

    // The index runs on from word to word and wraps at the key's end: a key of bytes A, B, C gives
    // ABCA for the first word and BCAB for the second.
    std::size_t next = 0;
    for (std::uint32_t& word : m_pArray) {
        for (const int shift : {24, 16, 8, 0}) {
            word ^= std::uint32_t{key[next++ % keyLength]} << shift;
        }
    }

    // One block, zero at first, is encrypted over and over, and each result replaces two table
    // words that the next encryption already uses. The order is therefore part of the cipher:
    // m_pArray first with 9 encryptions, then the four boxes with 128 each.
    SBlock block;
    const auto fillWithCipherText = [&](std::span<std::uint32_t> words) {
        for (std::size_t i = 0; i < words.size(); i += 2) {
            Encrypt(block);
            words[i] = block.left;
            words[i + 1] = block.right;
        }
    };
    fillWithCipherText(m_pArray);
    std::ranges::for_each(m_sBoxes, fillWithCipherText);
}

std::uint32_t CBlowFish::_roundFunction(std::uint32_t half) const {
    // The highest byte picks from box 0: a half of 0x01020304 reads entries 1, 2, 3 and 4 of boxes
    // 0 to 3. The sums wrap at 32 bits.
    const auto box = [&](int index) { return m_sBoxes[index][half >> (24 - 8 * index) & 0xFF]; };
    return ((box(0) + box(1)) ^ box(2)) + box(3);
}

template <class KeyIterator>
void CBlowFish::_runRounds(SBlock& block, KeyIterator key) const {
    auto [left, right] = block;
    for (int round = 0; round < kRounds; ++round) {
        left ^= key[round];
        right ^= _roundFunction(left);
        std::swap(left, right);
    }
    // The last round has swapped the halves once too often, so they are crossed back here while
    // the two remaining key words, 17 and 16, are mixed in.
    block = {right ^ key[kRounds + 1], left ^ key[kRounds]};
}

void CBlowFish::Encrypt(SBlock& block) const {
    _runRounds(block, m_pArray.begin());
}

void CBlowFish::Decrypt(SBlock& block) const {
    // Decryption is the same rounds with the key words in reverse: key[0] is word 17 and key[17]
    // is word 0.
    _runRounds(block, m_pArray.rbegin());
}

void CBlowFish::Encrypt(unsigned char* buffer, std::size_t length, Mode mode) const {
    Encrypt(buffer, buffer, length, mode);
}

void CBlowFish::Decrypt(unsigned char* buffer, std::size_t length, Mode mode) const {
    Decrypt(buffer, buffer, length, mode);
}

void CBlowFish::Encrypt(const unsigned char* input, unsigned char* output, std::size_t length,
                        Mode mode) const {
    SBlock previous = m_chain;
    transformBlocks(input, output, length, [&](SBlock block) {
        if (mode == Mode::CFB) {
            // CFB encrypts the preceding cipher block and mixes the result into the text; the text
            // itself never goes through the cipher.
            Encrypt(previous);
            block = block ^ previous;
        } else {
            if (mode == Mode::CBC) block = block ^ previous;
            Encrypt(block);
        }
        // By now the block is cipher text in every mode, which is what the next block chains on.
        previous = block;
        return block;
    });
}

void CBlowFish::Decrypt(const unsigned char* input, unsigned char* output, std::size_t length,
                        Mode mode) const {
    SBlock chain = m_chain;
    transformBlocks(input, output, length, [&](SBlock block) {
        // Keeps this cipher block for the next step and takes out the one before it; in place, the
        // buffer's own copy is about to be overwritten.
        SBlock previous = std::exchange(chain, block);
        if (mode == Mode::CFB) {
            // Decrypting CFB also needs Encrypt, since both directions must produce the same block
            // to mix in.
            Encrypt(previous);
            return block ^ previous;
        }
        Decrypt(block);
        return mode == Mode::CBC ? block ^ previous : block;
    });
}

std::string BlowFish::Encode(const std::string& text, const std::string& key) try {
    if (text.empty()) return {};
    // Between 1 and 8: five bytes of text get three bytes of value 3, and a full eight get eight
    // more, so there is always a count to read back.
    const std::size_t padding = kBlockSize - text.size() % kBlockSize;
    std::string bytes = text + std::string(padding, static_cast<char>(padding));
    cipherFor(key).Encrypt(bytesOf(bytes), bytes.size(), CBlowFish::Mode::ECB);

    std::string hexText(2 * bytes.size(), '\0');
    // The zero byte written after the last digit falls on the string's own terminator.
    CharStr2HexStr(bytesOf(bytes), hexText.data(), static_cast<int>(bytes.size()));
    return hexText;
} catch (const std::exception&) {
    return {};
}

std::string BlowFish::Decode(const std::string& hexText, const std::string& key) try {
    // An odd last digit is dropped. Empty input gives no bytes, which Decrypt refuses by throwing,
    // so bytes.back() below is not reached on an empty string.
    std::string bytes(hexText.size() / 2, '\0');
    HexStr2CharStr(hexText.data(), bytesOf(bytes), static_cast<int>(bytes.size()));
    cipherFor(key).Decrypt(bytesOf(bytes), bytes.size(), CBlowFish::Mode::ECB);

    // The last byte is the padding count: 3 in a block of 8 leaves 5 bytes of text.
    const std::size_t padding = static_cast<unsigned char>(bytes.back());
    return padding > bytes.size() ? "" : bytes.substr(0, bytes.size() - padding);
} catch (const std::exception&) {
    return {};
}

}  // namespace zarvo::base::toolkit
