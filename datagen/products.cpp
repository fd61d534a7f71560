// The products of datagen, one entry per generator.
#include "datagen/products.h"

#include "datagen/catalogue.h"
#include "datagen/desktop_icons.h"
#include "datagen/examples.h"
#include "datagen/graphics_font_maker.h"
#include "datagen/icon_table.h"
#include "datagen/lists.h"
#include "datagen/rom_fonts.h"
#include "datagen/strip_pictures.h"
#include "datagen/texture_previews.h"

namespace datagen {

namespace {

// Ties each product name to the function that writes its files and to a text naming them. Rows are
// filled by position, so a short one keeps the defaults: part of a full run, with no way to make
// single files. The previews row alone sets the last two members.
const Product ALL_PRODUCTS[] = {
    {"rom_fonts", make_rom_fonts, "rom_8x16.bin, rom_8x8.bin"},
    {"graphics_font", make_graphics_font, "vexa.fon"},
    {"icon_table", make_icon_table, "VEXA.$$$"},
    {"strips", make_strip_pictures, "vexaim01.img, vexaim03.img, vexaim04.img, vexaim05.img"},
    {"catalogue", make_catalogue, "vexa_obj.001 ... vexa_obj.029"},
    {"examples", make_examples, "TXT/ PRO/ *.sha *.sdf and the folders of the default paths"},
    {"lists", make_lists, "vexa.cfg, vexa.col, vexa.tex"},
    {"previews", make_texture_previews, "IMG/KOVA1.img ... (one per line of vexa.tex)", false,
     make_some_texture_previews, texture_preview_count},
    {"screen_doc", make_screen_doc, "screen.md for docs/", false},
    {"desktop_icons", make_desktop_icons, "vexa-16.png ... vexa-64.png for packaging/icons/", false},
};

}  // namespace

// The array is private to this file. The span takes its length from the array, so a new row needs
// no count changed.
const std::span<const Product> PRODUCTS = ALL_PRODUCTS;

}  // namespace datagen
