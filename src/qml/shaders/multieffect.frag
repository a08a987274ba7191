#version 440

// Brightness, saturation, colourisation and an alpha mask in one pass, on premultiplied colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
    float saturation;
    float colorization;
    vec4 colorizationColor;
    float maskEnabled;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D maskSource;

void main()
{
    vec4 color = texture(source, qt_TexCoord0);

    color.rgb = clamp(color.rgb + brightness * color.a, 0.0, color.a);

    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = clamp(mix(vec3(grey), color.rgb, 1.0 + saturation), 0.0, color.a);

    // Full colourisation paints every covered pixel in the colour, keeping its coverage.
    float amount = clamp(colorization, 0.0, 1.0) * colorizationColor.a;
    color.rgb = mix(color.rgb, colorizationColor.rgb * color.a, amount);

    if (maskEnabled > 0.5)
        color *= texture(maskSource, qt_TexCoord0).a;

    fragColor = color * qt_Opacity;
}
