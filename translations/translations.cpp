// The translation library holds only the compiled German translation as a resource.
namespace QuenvarTranslations {
int Marker = 0;
}
