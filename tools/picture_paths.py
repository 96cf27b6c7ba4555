#!/usr/bin/env python3
"""Writes tools/PicturePaths.h's two lists from Classes/resources/TextureConstants.h and the parts it
includes, so that the placeholder assets follow every picture and sound the resource tables name.

usage: picture_paths.py <TextureConstants.h> <output .cpp>"""
import os
import re
import sys

NAMESPACE = re.compile(r'^namespace ([\w:]+) \{$')
CONSTANT = re.compile(r'^inline constexpr const char\* (\w+) = "[^"]*";$')
PART = re.compile(r'^#include "(resources/\w+\.h)"$')


def constants(header):
    """(namespace, name) of every constant, in the header's order, its parts read where included."""
    classes = os.path.dirname(os.path.dirname(os.path.abspath(header)))
    found = []
    current = None
    for line in open(header, encoding='utf-8'):
        line = line.strip()
        part = PART.match(line)
        if part:
            found += constants(os.path.join(classes, part.group(1)))
            continue
        opened = NAMESPACE.match(line)
        if opened and opened.group(1) != 'TextureConstants':
            current = opened.group(1)
        elif line.startswith('} // namespace') and current is not None:
            current = None
        elif current is not None:
            constant = CONSTANT.match(line)
            if constant:
                found.append((current, constant.group(1)))
    return found


def main():
    header, output = sys.argv[1], sys.argv[2]
    named = constants(header)
    pictures = [f'{ns}::{name}' for ns, name in named if ns == 'image' or ns.startswith('image::')]
    sounds = [f'{ns}::{name}' for ns, name in named if ns == 'sound']
    if not pictures or not sounds:
        sys.exit(f'{header}: no picture or no sound constants found')
    lines = ['// Written by tools/picture_paths.py from Classes/resources/TextureConstants.h.',
             '#include "PicturePaths.h"', '', '#include "resources/TextureConstants.h"', '',
             'std::vector<std::string> picturePaths() {', '    namespace image = TextureConstants::image;',
             '    return {']
    lines += [f'        {path},' for path in pictures]
    lines += ['    };', '}', '', 'std::vector<std::string> soundPaths() {',
              '    namespace sound = TextureConstants::sound;', '    return {']
    lines += [f'        {path},' for path in sounds]
    lines += ['    };', '}', '']
    text = '\n'.join(lines)
    try:
        if open(output, encoding='utf-8').read() == text:
            return
    except OSError:
        pass
    with open(output, 'w', encoding='utf-8') as out:
        out.write(text)


if __name__ == '__main__':
    main()
