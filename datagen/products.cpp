// The products of datagen, one entry per generator.
#include "datagen/products.h"

#include "datagen/graphics_font_maker.h"
#include "datagen/rom_fonts.h"

namespace datagen {

namespace {

const Product ALL_PRODUCTS[] = {
    {"rom_fonts", make_rom_fonts, "rom_8x16.bin, rom_8x8.bin"},
    {"graphics_font", make_graphics_font, "vexa.fon"},
};

}  // namespace

const std::span<const Product> PRODUCTS = ALL_PRODUCTS;

}  // namespace datagen
